/*
 * Runs a pushable box that crushes what it lands on and breaks when jammed, killed or lost. Idle
 * does the checks each step, Crash plays the break with the body switched off, and Spawn runs the
 * same clip backwards before Idle resumes. The box is not destroyed when it breaks: once the crash
 * clip is done, it sends itself a reset message. The body and the sprite are looked up among the
 * children.
 */
#include "level/mechanisms/logic_box.h"

#include "framework/graphics/graphics_sprite.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "level/mechanisms/box_motion.h"
#include "level/victims.h"
#include "scenery/signs/text_display.h"

using enum LogicState;

namespace {

constexpr float kCreakShare = 0.25f;  // of the time that a jammed box lasts

}  // namespace

void JX_LogicBox::Describe(engine::Schema<JX_LogicBox>& schema) {
    schema.Extends<JX_Logic>()
        .Field("pushedCrashTime", &JX_LogicBox::pushedCrashTime)
        .Field("minVelocityYToPlaySound", &JX_LogicBox::minVelocityYToPlaySound)
        .Field("zPosition", &JX_LogicBox::zPosition)
        .Field("textToDisactivateWhenBroken", &JX_LogicBox::textToDisactivateWhenBroken)
        .Field("textToActivateWhenBroken", &JX_LogicBox::textToActivateWhenBroken)
        .On(msg::Burning, &JX_LogicBox::Burning);
}

void JX_LogicBox::Initialize() {
    physics = GetComponentInChildren<JX_PhysicsMovable>();
    sprite = GetComponentInChildren<JX_GraphicsSprite>();
    Owner().SetZ(zPosition);
    JX_LogicWithGraphicsDisplacementController::Initialize();
}

void JX_LogicBox::Reset() {
    elapsedCrashTime = 0;
    isDead = false;
    // Break switched the body off, and Spawn may have left gravity suspended.
    physics->Enable();
    physics->SetGravityTemporarilyDisactivated(false);
    Burning(0);
    StopFx("Box_slide");
    JX_LogicWithGraphicsDisplacementController::Reset();
}

void JX_LogicBox::Pause() {
    sprite->Pause();
    JX_Logic::Pause();
}

void JX_LogicBox::Unpause() {
    sprite->Unpause();
    JX_Logic::Unpause();
}

void JX_LogicBox::KillIt(Dying wayToDie) {
    // Death by another box does not break this one, so boxes can fall on each other. Other deaths
    // are noted here and acted on at the next Idle step.
    if (wayToDie != Dying::Box) isDead = true;
    JX_Logic::KillIt(wayToDie);
}

void JX_LogicBox::Burning(float perc) {
    // The check covers a message that comes before Initialize has found the sprite.
    if (sprite) sprite->SetColor(JX_GameWorldManager::Instance->GetBurningColor(perc));
}

LogicState JX_LogicBox::UpdateState() {
    switch (currentState) {
        case Idle:
            CheckCollisions();
            // CheckCrashByPush stands first so that it runs at every Idle step; behind isDead or
            // IsLost it could be skipped, and it keeps the jam timer.
            if (CheckCrashByPush() || isDead || IsLost()) return Crash;
            PlaySounds();
            break;
        case Crash:
            // The state stays Crash here; leaving it is up to the reset.
            if (sprite->IsAnimationDone()) JX_GameWorldManager::SendMessageReset(Owner());
            break;
        case Spawn:
            if (sprite->IsAnimationDone()) return Idle;
            PlaySounds();
            break;
        default: ReportUnknownState(currentState);
    }
    return currentState;
}

void JX_LogicBox::ChangeState(LogicState state) {
    switch (state) {
        case Idle:
            physics->SetGravityTemporarilyDisactivated(false);
            sprite->SetAnimation("Idle");
            break;
        case Crash: Break(); break;
        case Spawn:
            // Keeps the box from falling while it is still being put together; Idle gives gravity
            // back.
            physics->SetGravityTemporarilyDisactivated(true);
            sprite->SetAnimation("Crash", true, /*loopReverse=*/true);
            break;
        default: break;
    }
    JX_Logic::ChangeState(state);
}

void JX_LogicBox::CheckCollisions() {
    // The velocity of two frames ago is used because a box that has just landed may already have
    // lost its speed.
    const float fall = physics->GetVelocityTwoFramesAgo().y;
    if (fall < 0) KillTouching(*physics, Direction::Floor, Dying::Box);
    // Falling speeds are negative, so with a threshold of -30 a fall at -50 sounds and one at -10
    // does not. A threshold above zero would make a resting box sound at every step.
    if (fall < minVelocityYToPlaySound && box_motion::HasLanded(*physics)) PlayFx("Box_crash");
}

bool JX_LogicBox::CheckCrashByPush() {
    const JX_CollisionsInfo& contacts = physics->collisionInfo;
    // A jam needs contact on both sides and a push from at least one. If any of these lapses for a
    // single step, the time starts again from zero.
    if (!contacts.Left.HasCollided() || !contacts.Right.HasCollided() || !OneIsPushing()) {
        elapsedCrashTime = 0;
        sprite->SetAnimation("Idle");
        return false;
    }
    elapsedCrashTime += engine::DeltaTime();
    // With a pushedCrashTime of 2 seconds the warning clip starts at 0.5, and the box breaks at 2.
    if (elapsedCrashTime >= pushedCrashTime * kCreakShare) sprite->SetAnimation("AboutToCrash");
    return elapsedCrashTime >= pushedCrashTime;
}

bool JX_LogicBox::OneIsPushing() const {
    return physics->IsBeingPushedLeft() || physics->IsBeingPushedRight();
}

bool JX_LogicBox::IsLost() const {
    // Sleep alone does not count as lost: a box asleep on terrain stays, and only one asleep off
    // the terrain is given up.
    return physics->IsOverOutOfTerrainElapsedTime() || (physics->IsNotOnTerrain() && physics->IsSleeping());
}

void JX_LogicBox::PlaySounds() {
    if (box_motion::IsScraping(*physics)) {
        PlayFx("Box_slide");
    } else {
        StopFx("Box_slide");
    }
}

void JX_LogicBox::Break() {
    // Crash does not call PlaySounds, so a slide begun in Idle would otherwise sound on until the
    // reset.
    StopFx("Box_slide");
    PlayFx("Box_crash");
    sprite->SetAnimation("Crash");
    // With its body off, the broken box no longer takes part in collisions while the clip plays.
    physics->Disable();
    if (textToDisactivateWhenBroken) textToDisactivateWhenBroken->DisactivateTextEnabler();
    if (textToActivateWhenBroken) textToActivateWhenBroken->ActivateTextEnabler();
}
