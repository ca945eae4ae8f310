/*
 * Plays one clip forwards to open the gate and backwards to shut it, and keeps it solid while it
 * moves.
 */
#include "level/mechanisms/animated_door.h"

#include "engine/graphics/animation.h"
#include "engine/graphics/collision_shape.h"

namespace {

constexpr std::string_view kClip = "Take 001";
constexpr float kOpenSeconds = 3.9f;

}  // namespace

void JX_AnimatedDoor::Describe(engine::Schema<JX_AnimatedDoor>& schema) {
    schema.Extends<JX_Logic>()
        .On(engine::Message<>("HeyActivated"), &JX_AnimatedDoor::HeyActivated)
        .On(engine::Message<>("HeyDisactivated"), &JX_AnimatedDoor::HeyDisactivated);
}

void JX_AnimatedDoor::OnCreate() {
    animation = GetComponent<engine::Animation>();
    shape = GetComponent<engine::CollisionShape>();
}

void JX_AnimatedDoor::OnUpdate() {
    // The way opens only once the opening clip has ended. Shutting clears Activated first, so the
    // end of the reversed clip leaves the gate solid.
    if (IsInitialized() && Activated && !animation->IsPlaying()) shape->passable = true;
}

void JX_AnimatedDoor::HeyActivated() {
    Activated = true;
    shape->passable = false;
    animation->SetSpeed(1);
    animation->Play(kClip);
}

void JX_AnimatedDoor::HeyDisactivated() {
    engine::LogInfo("Hey Listen!");
    // A trigger sends this at every reset too, and a shut gate must not spring open in order to shut.
    if (!std::exchange(Activated, false)) return;
    shape->passable = false;
    animation->SetSpeed(-1);
    // A gate caught while opening turns back from where it is: stopped at 1.5 seconds, it shuts
    // from there and does not jump to kOpenSeconds.
    if (animation->IsPlaying()) return;
    animation->Play(kClip);
    animation->SetTime(kOpenSeconds);
}
