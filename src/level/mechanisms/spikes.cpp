/*
 * Kills what enters the trigger and, for moving rows, slides it out and back along the vertical.
 * Wait counts down the hidden time, then Move takes over until the spikes are home again; the time
 * spent out also passes inside Move, which calls StayOut on each update. The logic state is left
 * alone throughout, and moving and returning hold the phase.
 */
#include "level/mechanisms/spikes.h"

#include "framework/graphics/graphics_sprite.h"
#include "level/victims.h"
#include "terrain/physics/physics_trigger.h"

namespace {

constexpr float kReach = 20;
constexpr float kOvershoot = 1;
constexpr float kShootSpeed = 60;   // units per second
constexpr float kReturnSpeed = 20;  // units per second
constexpr float kWindUpSeconds = 0.6f;

}  // namespace

void JX_Spikes::Describe(engine::Schema<JX_Spikes>& schema) {
    schema.Extends<JX_LogicTrigger>()
        .Field("movingSpikes", &JX_Spikes::movingSpikes)
        .Field("movingUp", &JX_Spikes::movingUp)
        .Field("timeStopped", &JX_Spikes::timeStopped)
        .Field("timeStoppedTop", &JX_Spikes::timeStoppedTop)
        .Field("zPosition", &JX_Spikes::zPosition);
}

void JX_Spikes::Initialize() {
    for (const auto child : Owner().Children()) child->SetZ(zPosition);
    trig = GetComponent<JX_PhysicsTrigger>();
    sprite = GetComponentInChildren<JX_GraphicsSprite>();
    initPos = Owner().Position();
    timeStoppedAct = timeStopped;
    timeStoppedTotTop = timeStoppedTop;
    JX_LogicTrigger::Initialize();
}

void JX_Spikes::PhysicsTriggerEnter(Ref<JX_Physics> body) {
    Kill(body, Dying::Normal);
    // Tested after the kill, so the base is told of the body only if the reference still holds.
    if (body) JX_LogicTrigger::PhysicsTriggerEnter(body);
}

bool JX_Spikes::IsFullyOut() const {
    return !returning && Extension() >= kReach;
}

LogicState JX_Spikes::UpdateState() {
    if (currentState != LogicState::Idle || !movingSpikes) return currentState;
    if (moving) {
        Move();
    } else {
        Wait();
    }
    return currentState;
}

void JX_Spikes::Wait() {
    timeStoppedAct -= engine::DeltaTime();
    if (timeStoppedAct < kWindUpSeconds) Show("WindUp");
    if (timeStoppedAct > 0) return;
    moving = true;
    PlayFx("Spikes");
    Show("Idle");
}

void JX_Spikes::Move() {
    float extension = Extension() + (returning ? -kReturnSpeed : kShootSpeed) * engine::DeltaTime();
    // Spikes that are out pass this test again on the next update, since 21 is already beyond the
    // reach of 20, and so StayOut keeps counting. Without the check on returning, they would be
    // caught here and could not withdraw.
    if (!returning && extension > kReach) {
        extension = kReach + kOvershoot;
        StayOut();
    } else if (extension <= 0) {
        extension = 0;
        moving = returning = false;
        timeStoppedAct = timeStopped;
    }
    trig->MoveToPosition(initPos + Vec3(0, extension * Outward(), 0));
}

void JX_Spikes::StayOut() {
    timeStoppedTotTop -= engine::DeltaTime();
    // A managed row stops here even when its time is up.
    if (timeStoppedTotTop > 0 || isManaged) return;
    returning = true;
    timeStoppedTotTop = timeStoppedTop;
}

void JX_Spikes::Show(std::string_view animation) {
    if (sprite) sprite->SetAnimation(animation);
}
