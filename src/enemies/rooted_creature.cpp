/*
 * Gives creatures that stay in place their common handling of death and fire. Death is just the
 * flag isDead, raised by KillIt or by a message, and a derived class must read it in its
 * UpdateState and choose the dying state itself. The derived class also has to call one of the
 * CatchFire methods in each update in which it should burn, since a burn lasts one frame.
 */
#include "enemies/rooted_creature.h"

#include "enemies/child_component.h"
#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "level/color_checker.h"
#include "terrain/physics/physics.h"

void RootedCreature::Describe(engine::Schema<RootedCreature>& schema) {
    schema.Extends<JX_Logic>()
        .Field("zPosition", &RootedCreature::zPosition)
        .On(msg::Burning, &RootedCreature::Burning)
        .On(engine::Message<>("ActivateDieState"), &RootedCreature::ActivateDieState);
}

void RootedCreature::Initialize() {
    sprite = GetComponent<JX_GraphicsSpriteWithMultipleAtlas>();
    fireChecker = ComponentOfChild<JX_ColorChecker>(Owner(), "FireChecker");
    Owner().SetZ(zPosition);
    JX_Logic::Initialize();
}

void RootedCreature::Reset() {
    isDead = false;
    sprite->Enable();
    JX_Logic::Reset();
}

void RootedCreature::KillIt(Dying wayToDie) {
    JX_Logic::KillIt(wayToDie);
    if (wayToDie != Dying::Box) ActivateDieState();
}

bool RootedCreature::CatchFire(JX_Physics& body) const {
    // Without a "FireChecker" child the creature cannot catch fire from paint.
    if (!fireChecker) return false;
    fireChecker->StartChecking();
    if (!fireChecker->IsPaintedOfRightColor()) return false;
    body.ActivateBurnThisFrame();
    return true;
}

bool RootedCreature::CatchFireAndShowFlames(JX_Physics& body) const {
    const bool burns = CatchFire(body);
    // Flames are taken off as soon as the paint is gone, so this must go on being called after the
    // fire ends.
    burns ? body.AttachFireParticle() : body.UnattachFireParticle(false);
    return burns;
}

LogicState RootedCreature::WhenClipEnds(LogicState next) const {
    // Until the clip is over it answers the current state, so a caller can return the result
    // directly.
    return sprite->IsAnimationDone() ? next : currentState;
}

void RootedCreature::Burning(float ratio) {
    sprite->SetColor(JX_GameWorldManager::Instance->GetBurningColor(ratio));
}
