/*
 * Drives a platform up and down on a pole while its receiver has power. Rest waits out the pause
 * and Run moves the platform, and UpdateState picks between them by state. Both ends of the trip
 * and a loss of power lead back to Rest. The height lives in currentHeightDisplacement, from which
 * UpdatePlatform places the body and UpdateGraphics stretches the pole, so both must follow a
 * change to it.
 */
#include "level/energy/energy_mobile_platform.h"

#include "engine/graphics/mesh_renderer.h"
#include "framework/messages.h"
#include "level/energy/energy_reciever.h"
#include "level/energy/light.h"
#include "level/victims.h"
#include "terrain/physics/physics_solid_movable.h"

using enum LogicState;

namespace {

constexpr float kPoleWidthScale = 1.5f;
constexpr float kPoleRaise = 2.5f;  // above where data puts it

}  // namespace

void JX_EnergyMobilePlatform::Describe(engine::Schema<JX_EnergyMobilePlatform>& schema) {
    schema.Extends<JX_Logic>()
        .Field("maxHeightDisplacement", &JX_EnergyMobilePlatform::maxHeightDisplacement)
        .Field("initialHeightDisplacement", &JX_EnergyMobilePlatform::initialHeightDisplacement)
        .Field("startAtTop", &JX_EnergyMobilePlatform::startAtTop)
        .Field("displacementSpeed", &JX_EnergyMobilePlatform::displacementSpeed)
        .Field("waitTime", &JX_EnergyMobilePlatform::waitTime)
        .Required("lightP", &JX_EnergyMobilePlatform::lightP)
        .Required("pole", &JX_EnergyMobilePlatform::pole)
        .Field("scaleYMargin", &JX_EnergyMobilePlatform::scaleYMargin)
        .On(msg::LateReset, &JX_EnergyMobilePlatform::LateReset);
}

void JX_EnergyMobilePlatform::Initialize() {
    JX_Logic::Initialize();
    energyReciever = GetComponentInChildren<JX_EnergyReciever>();
    physicsMovable = GetComponentInChildren<JX_PhysicsSolidMovable>();
    updateOnlyIfInsidePhysicsRadium = true;
    // The pole is raised before its position is stored, so that UpdateGraphics works from the
    // raised place.
    pole->Owner().Move({0, kPoleRaise, 0});
    poleInitialPos = pole->Owner().Position();
    poleInitialScale = pole->Owner().LocalScale();
}

void JX_EnergyMobilePlatform::Reset() {
    // Keeps Platform_stop from sounding if the base reset changes the state.
    disableSounds = true;
    JX_Logic::Reset();
    disableSounds = false;
    currentHeightDisplacement = startAtTop ? maxHeightDisplacement : initialHeightDisplacement;
    goingUp = !startAtTop;
}

void JX_EnergyMobilePlatform::LateReset() {
    UpdatePlatform();
    UpdateGraphics();
    // The platform is put in place at once, so that a reset does not sweep it through the bodies
    // in between.
    physicsMovable->SetPositionWithoutDetectingCollisions(physicsMovable->nextPosition);
}

LogicState JX_EnergyMobilePlatform::UpdateState() {
    return currentState == Activated ? Run() : Rest();
}

void JX_EnergyMobilePlatform::ChangeState(LogicState state) {
    if (state == Activated) {
        PlayFx("Platform_displacement");
    } else {
        StopFx("Platform_displacement");
        if (!disableSounds) PlayFx("Platform_stop");
        // Each stop begins a full pause, whether the platform reached an end or lost its power.
        currentWaitTime = 0;
    }
    lightP->on = energyReciever->IsConnected();
    JX_Logic::ChangeState(state);
}

LogicState JX_EnergyMobilePlatform::Rest() {
    // The pause also runs without power, so a platform that has rested long enough starts as soon
    // as power arrives.
    currentWaitTime = std::min(currentWaitTime + engine::DeltaTime(), waitTime);
    if (energyReciever->IsConnected()) return currentWaitTime >= waitTime ? Activated : Idle;
    lightP->on = false;
    return Idle;
}

LogicState JX_EnergyMobilePlatform::Run() {
    // Height and direction are kept, so the trip later goes on from where it broke off.
    if (!energyReciever->IsConnected()) return Idle;
    const float end = goingUp ? maxHeightDisplacement : 0;
    currentHeightDisplacement =
        engine::MoveTowards(currentHeightDisplacement, end, displacementSpeed * engine::DeltaTime());
    UpdatePlatform();
    UpdateGraphics();
    // This comes after the move, so it judges the new height. On the way down nobody is killed
    // here.
    if (goingUp) KillPinned(*physicsMovable, Direction::Roof, Dying::Smashed);
    // The exact comparison relies on MoveTowards landing on the end and not beyond it.
    if (currentHeightDisplacement != end) return Activated;
    goingUp = !goingUp;
    return Idle;
}

void JX_EnergyMobilePlatform::UpdatePlatform() {
    const Vec3 base = Owner().Position();
    physicsMovable->MoveToPosition({base.x, base.y + currentHeightDisplacement, physicsMovable->GetPosition().z});
}

void JX_EnergyMobilePlatform::UpdateGraphics() {
    const float height = pole->LocalBounds().Size().y;
    // The margin is counted in pole heights. A mesh 10 high with a margin of 0.5 and a
    // displacement of 20 gives a length of 25, thus a scale of 2.5. The mesh must not have zero
    // height.
    const float length = currentHeightDisplacement + scaleYMargin * height;
    pole->Owner().SetLocalScale({kPoleWidthScale, length / height, 1});
    // It grows upwards from the foot it started with.
    pole->Owner().SetY(poleInitialPos.y + (length - height * poleInitialScale.y) / 2);
}
