/*
 * Keeps an element over a world object by adjusting its relative position, so that the base
 * class's ordinary alignment lands it there.
 */
#include "hud/elements/hud_element_follow_game_object.h"

#include "hud/hud_manager.h"

void JX_HudElementFollowGameObject::Describe(engine::Schema<JX_HudElementFollowGameObject>& schema) {
    schema.Extends<JX_HudElement>().Field("gameobjectToControl", &JX_HudElementFollowGameObject::gameobjectToControl);
}

void JX_HudElementFollowGameObject::Reset() {
    JX_HudElement::Reset();
    FollowGameObject();
}

void JX_HudElementFollowGameObject::FollowGameObject() {
    if (gameobjectToControl) CenterOn(JX_HudManager::Instance->WorldToHud(gameobjectToControl->Position()));
}

void JX_HudElementFollowGameObject::CenterOn(Vec2 point) {
    const JX_HudManager& hud = *JX_HudManager::Instance;
    // AlignedPosition already includes the relative position, so only the remaining difference is
    // added. Aligned at 300 with a wanted place of 340, a relative position of 10 becomes 50.
    relativeElementPosition += Vec3(hud.HudToWorld(point) - Vec2(AlignedPosition(hud.hudSize)), 0);
    quad = ClickQuadAround(hud.HudToWorld(point), Size());
}
