/*
 * Cycles a head between two rests. Both rests are the Idle state, told apart by stoppedTop and
 * stoppedBot, which change on arrival and not on departure. Rest waits for a clock or a pulse,
 * DecideMove flips returning to pick the direction, and Rise or Strike moves the head until
 * MoveHead reports the end. As returning starts false, the first move decided is a rise from the
 * top, which ends on its first step.
 */
#include "level/mechanisms/piston.h"

#include "framework/graphics/graphics_sprite.h"
#include "framework/logic/logic_trigger.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "hud/input/ramble_type.h"
#include "level/mechanisms/piston_head.h"
#include "level/node.h"
#include "level/victims.h"
#include "terrain/physics/physics_trigger.h"

using enum LogicState;

namespace {

constexpr float kDustHeight = 18;
constexpr float kRumbleSeconds = 0.1f;
constexpr float kWindUpSeconds = 0.6f;

}  // namespace

void JX_Piston::Describe(engine::Schema<JX_Piston>& schema) {
    schema.Extends<JX_Logic>()
        .Field("horizontal", &JX_Piston::horizontal)
        .Field("killingPiston", &JX_Piston::killingPiston)
        .Field("nodeStop", &JX_Piston::nodeStop)
        .Field("distance", &JX_Piston::distance)
        .Field("spd", &JX_Piston::spd)
        .Field("pistonTime", &JX_Piston::pistonTime)
        .Field("TimestopTop", &JX_Piston::TimestopTop)
        .Field("TimestopBottom", &JX_Piston::TimestopBottom)
        .Field("zPosition", &JX_Piston::zPosition)
        .Required("sprite", &JX_Piston::sprite)
        .Field("dust1", &JX_Piston::dust1)
        .Field("dust2", &JX_Piston::dust2)
        .On(msg::ApplyObjectEffect, &JX_Piston::ApplyObjectEffect);
}

void JX_Piston::Initialize() {
    phys = GetComponent<JX_Physics>();
    killTrigger = GetComponentInChildren<JX_LogicTrigger>();
    killTriggerPhysics = GetComponentInChildren<JX_PhysicsTrigger>();
    Owner().SetZ(zPosition);
    InitPos = Owner().Position();
    if (horizontal) dust1 = dust2 = nullptr;
    if (nodeStop) {
        // Distance runs from the striking face, not the centre: a head 100 high at y 300 has its
        // face at 250, so a stop at y 50 gives a stroke of 200.
        const float face = InitPos[Axis()] - (horizontal ? phys->physicsWidth : phys->physicsHeight) / 2;
        distance = std::abs(nodeStop->Owner().Position()[Axis()] - face);
        PlaceDust();
    }
    currPistonTime = pistonTime;
    timestopTotTop = TimestopTop;
    timestopTotBottom = TimestopBottom;
    JX_Logic::Initialize();
}

void JX_Piston::PlaceDust() {
    for (const auto dust : {dust1, dust2}) {
        if (dust) dust->Owner().SetY(nodeStop->Owner().Position().y + kDustHeight);
    }
}

void JX_Piston::Reset() {
    JX_Logic::Reset();
    Owner().SetPosition(InitPos);
    sprite->SetAnimation("Idle");
    // The trigger was reset first, and has since been carried off by the head.
    if (killTriggerPhysics) killTriggerPhysics->SetPositionWithoutDetectingCollisions(InitPos);
}

LogicState JX_Piston::UpdateState() {
    if (!horizontal && killTrigger) CrushWhatIsInside();
    // Runs in all states, so pistonTime covers the stroke and the way back as well as the rest.
    currPistonTime -= engine::DeltaTime();
    switch (currentState) {
        case Idle: return Rest();
        case PushUp: return Rise();
        case PushDown: return Strike();
        case StickedLoop: {
            const TerrainColor ground = piston_head::HasArrivedToLimit(*phys, horizontal);
            if (ground == TerrainColor::White || ground == TerrainColor::Brown) return StickedLoop;
            stoppedTop = false;
            stoppedBot = true;
            return Idle;
        }
        default: return currentState;
    }
}

void JX_Piston::CrushWhatIsInside() {
    const auto victims = killTrigger->GetObjectsInsideTrigger();
    for (const auto victim : victims) Kill(victim, Dying::Smashed);
    // Comes before this update's move, so the trigger is sent to where the head stood before it. A
    // child with the logic trigger needs the physics trigger too, as it is not checked here.
    killTriggerPhysics->MoveToPosition(Owner().Position());
}

LogicState JX_Piston::Rest() {
    if (stoppedBot) {
        timestopTotBottom -= engine::DeltaTime();
        if (timestopTotBottom > 0) return Idle;
        timestopTotBottom = TimestopBottom;
        return DecideMove();
    }
    // Taking the pulse clears it, so one pulse starts one move. A managed piston skips
    // HasRestedAtTop, and with it both top clocks and the wind-up.
    const bool isPulsed = std::exchange(timeToMove, false);
    return stoppedTop && (isManaged ? isPulsed : HasRestedAtTop()) ? DecideMove() : Idle;
}

bool JX_Piston::HasRestedAtTop() {
    timestopTotTop -= engine::DeltaTime();
    // The longer wait wins. With the defaults, a strike takes 0.5 seconds, the rest below 0.5 and
    // the rise 1, so about 3 of the 5 seconds are left at the top. The wind-up shows in the last
    // 0.6, and only if the last move was a rise, so that a strike comes next.
    const float wait = std::max(timestopTotTop, currPistonTime);
    if (returning && wait < kWindUpSeconds) sprite->SetAnimation("WindUp");
    if (wait > 0) return false;
    currPistonTime = pistonTime;
    timestopTotTop = TimestopTop;
    return true;
}

LogicState JX_Piston::DecideMove() {
    returning = !returning;
    sprite->SetAnimation(returning ? "Idle" : "Strike");
    return returning ? PushUp : PushDown;
}

LogicState JX_Piston::Rise() {
    if (!MoveHead(InitPos[Axis()], distance)) return PushUp;
    stoppedTop = true;
    stoppedBot = false;
    return Idle;
}

LogicState JX_Piston::Strike() {
    // The speed scales with the stroke, so its length does not alter its duration: 1 / spd seconds
    // downwards, and one second sideways, where spd is ignored.
    if (!MoveHead(InitPos[Axis()] - distance, -(horizontal ? distance : distance * spd))) return PushDown;
    stoppedTop = false;
    stoppedBot = true;
    Slam();
    return Idle;
}

void JX_Piston::Slam() {
    for (const auto dust : {dust1, dust2}) {
        if (!dust) continue;
        dust->Enable();
        dust->SetAnimation("smoke", dust == dust1);
    }
    if (PlayFx("Piston"))
        JX_GameWorldManager::Instance->ActivateRamble(RambleType::Piston, false, false, kRumbleSeconds);
}

/// Moves the head along its axis, back towards the top for a positive velocity. True once a step has carried it past
/// its end, where it is then held: a step that only reaches the end does not finish the move. A stroke of no length has
/// nowhere to go, and ends at once.
bool JX_Piston::MoveHead(float end, float velocity) {
    Vec3 position = Owner().Position();
    position[Axis()] += velocity * engine::DeltaTime();
    // The product is positive once the head is beyond the end in its direction of travel. Striking
    // to 0 at -1200, a step of 0.01 seconds from 10 gives -2; -2 times -1200 is positive, so the
    // head is put back at 0.
    const bool isPast = velocity == 0 || (position[Axis()] - end) * velocity > 0;
    if (isPast) position[Axis()] = end;
    Owner().SetPosition(position);
    return isPast;
}

void JX_Piston::ApplyObjectEffect(JX_Collision collision) {
    // Unless any touch kills, a rising head is harmless, while one resting at the bottom still
    // counts as striking.
    if (killingPiston || (!returning && piston_head::Squeezes(collision, horizontal))) {
        Kill(collision.otherObject, horizontal ? Dying::Normal : Dying::Smashed);
    }
}
