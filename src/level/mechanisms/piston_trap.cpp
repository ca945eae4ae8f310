#include "level/mechanisms/piston_trap.h"

#include <algorithm>

#include "framework/messages.h"
#include "level/mechanisms/piston_head.h"
#include "level/victims.h"
#include "terrain/physics/physics.h"

using enum LogicState;

namespace {

// Units per second.
constexpr float kSinkSpeed = 20;
constexpr float kCreepSpeed = 1;

// From finding its triggers all active to the physics seeing the head move: three steps at sixty frames a second, one
// to become active, one to set off and one before the physics reads the head. Counted in steps, a faster screen brought
// the stone down sooner, onto a box that a slower one let pass.
constexpr float kSetOffSeconds = 3.0f / 60;

}  // namespace

void JX_PistonTrap::Describe(engine::Schema<JX_PistonTrap>& schema) {
    schema.Extends<JX_LogicActivableByTriggers>()
        .Field("horizontal", &JX_PistonTrap::horizontal)
        .Field("killingPiston", &JX_PistonTrap::killingPiston)
        .Field("zPosition", &JX_PistonTrap::zPosition)
        .On(msg::ApplyObjectEffect, &JX_PistonTrap::ApplyObjectEffect);
}

void JX_PistonTrap::Initialize() {
    phys = GetComponent<JX_Physics>();
    Owner().SetZ(zPosition);
    InitPos = Owner().Position();
    JX_LogicActivableByTriggers::Initialize();
}

void JX_PistonTrap::Reset() {
    JX_LogicActivableByTriggers::Reset();
    Owner().SetPosition(InitPos);
    secondsOpen = secondsSinking = 0;
}

LogicState JX_PistonTrap::UpdateState() {
    secondsOpen = open ? secondsOpen + engine::DeltaTime() : 0;
    if (currentState == PushDown) return Sink();
    if (currentState == Activated && open) return PushDown;
    return JX_LogicActivableByTriggers::UpdateState();
}

LogicState JX_PistonTrap::Sink() {
    // Put where it is due when the physics next reads it, assuming a step as long as this one.
    const float due = std::max(secondsOpen + engine::DeltaTime() - kSetOffSeconds, 0.0f);
    Owner().Move((horizontal ? Vec3(-kCreepSpeed, 0, 0) : Vec3(0, -kSinkSpeed, 0)) * (due - secondsSinking));
    secondsSinking = due;
    if (piston_head::HasArrivedToLimit(*phys, horizontal) == TerrainColor::White) return PushDown;
    PlayFx("FxPiston");
    return Idle;
}

void JX_PistonTrap::ChangeState(LogicState state) {
    switch (state) {
        case Activated:
        case Disactivated: JX_LogicActivableByTriggers::ChangeState(state); return;
        case Idle:
        case PushDown: break;
        default: engine::LogError("ERROR {} State {}not recognized!", Name(), engine::NameOf(state));
    }
    EnterStateQuietly(state);
}

void JX_PistonTrap::ApplyObjectEffect(JX_Collision collision) {
    if (killingPiston || piston_head::Squeezes(collision, horizontal)) Kill(collision.otherObject, Dying::Smashed);
}
