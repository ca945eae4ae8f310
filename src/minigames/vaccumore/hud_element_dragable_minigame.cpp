/*
 * Lets a food be dragged by hand and switches its body between held and free. Grabbing and
 * releasing both go through SetHeld, with opposite flags and different sounds.
 */
#include "minigames/vaccumore/hud_element_dragable_minigame.h"

#include "framework/world/game_world_manager.h"
#include "hud/palette/hud_palette.h"
#include "terrain/physics/physics_movable.h"

bool JX_HudElementDragableMinigame::DoClick(Vec2 point, int clickId) {
    // Sorting is not to be done at leisure, behind a pause screen.
    return !JX_GameWorldManager::Instance->IsPaused() && JX_HudElementDragable::DoClick(point, clickId);
}

void JX_HudElementDragableMinigame::OnGrabGameObject() {
    JX_HudElementDragable::OnGrabGameObject();
    SetHeld(true, "Pisar boton");
}

void JX_HudElementDragableMinigame::OnReleaseGameObject() {
    JX_HudElementDragable::OnReleaseGameObject();
    SetHeld(false, "FxClick");
}

void JX_HudElementDragableMinigame::SetHeld(bool held, std::string_view sound) {
    JX_GameWorldManager::Instance->PlayFx(sound, JX_HudPalette::Instance->Owner(), true);
    JX_PhysicsMovable& body = *gameobjectToControl->GetComponent<JX_PhysicsMovable>();
    body.SetPositionWithoutDetectingCollisions(body.GetPosition());
    held ? body.Disable() : body.Enable();
    // Whatever is switched here for holding must also be put back by Morsel::Launch, since a game
    // can end before the release.
    body.SetGravityTemporarilyDisactivated(held);
    body.SetIgnoreObjectsCollisions(held);
    body.canActivateTriggers = !held;
    // Cleared both ways, so a food loses its speed when grabbed and drops from rest when let go.
    body.SetVelocity({});
}
