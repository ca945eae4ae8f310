/*
 * Runs a ray door whose current length is kept in the collider of phys: Length and SetLength go
 * through it, and UpdateGraphics derives the beam, the cap and the cap's solid from it. Activated
 * updates shorten the ray and disactivated ones lengthen it, until hasArrivedToLimit stops the
 * work; a change of activation clears that flag. A one-use door sets usedDoor when first
 * activated, then ignores its triggers and keeps shrinking until a reset.
 */
#include "level/mechanisms/logic_door_ray.h"

#include "engine/graphics/mesh_renderer.h"
#include "framework/messages.h"
#include "level/node.h"
#include "level/unit_vector.h"
#include "level/victims.h"
#include "terrain/physics/physics_solid_movable.h"

namespace {

/// The ray's foot lies this far behind the door's origin, so that the cap of an open door is out of the way.
constexpr float kFootDepth = 10;
constexpr float kUprightBeamWidth = 0.75f;
constexpr float kLevelBeamWidth = 0.9f;

}  // namespace

void JX_LogicDoorRay::Describe(engine::Schema<JX_LogicDoorRay>& schema) {
    schema.Extends<JX_LogicActivableByTriggers>()
        .Field("growingDir", &JX_LogicDoorRay::growingDir)
        .Field("nodeStop", &JX_LogicDoorRay::nodeStop)
        .Field("maxGrowth", &JX_LogicDoorRay::maxGrowth)
        .Field("heightGrowSpeed", &JX_LogicDoorRay::heightGrowSpeed)
        .Field("heightUngrowSpeed", &JX_LogicDoorRay::heightUngrowSpeed)
        .Field("oneUseDoor", &JX_LogicDoorRay::oneUseDoor)
        .Field("disableKill", &JX_LogicDoorRay::disableKill)
        .Required("dLight", &JX_LogicDoorRay::dLight)
        .Required("dBase", &JX_LogicDoorRay::dBase)
        .Required("dTapaDoor", &JX_LogicDoorRay::dTapaDoor)
        .Required("dMetallicCanal", &JX_LogicDoorRay::dMetallicCanal)
        .Field("baseDoorZ", &JX_LogicDoorRay::baseDoorZ)
        .Field("buttonZ", &JX_LogicDoorRay::buttonZ)
        .Field("canalsDisplacementZ", &JX_LogicDoorRay::canalsDisplacementZ)
        .Field("physDifferenceBetweenTapaAndPhys", &JX_LogicDoorRay::physDifferenceBetweenTapaAndPhys)
        .On(msg::LateReset, &JX_LogicDoorRay::LateReset);
}

void JX_LogicDoorRay::Initialize() {
    // Must run once: the two calls at the end move things relative to where they stand, and a
    // second pass would shift them again.
    if (!IsInitialized()) {
        phys = GetComponent<JX_Physics>();
        tapaPhys = GetComponentInChildren<JX_PhysicsSolidMovable>();
        childFilter = dLight->GetComponentInChildren<engine::MeshRenderer>();
        SetZ();
        RotateByOrientation();
        if (nodeStop) MeasureToStop();
    }
    JX_LogicActivableByTriggers::Initialize();
}

void JX_LogicDoorRay::SetZ() {
    dBase->SetZ(baseDoorZ);
    dMetallicCanal->SetZ(baseDoorZ - 0.05f + canalsDisplacementZ);
    dTapaDoor->SetZ(baseDoorZ - 0.025f);
    dLight->SetZ(baseDoorZ + 0.025f);
    if (const auto button = dBase->Parent()->FindChild("Button")) button->SetZ(buttonZ);
}

void JX_LogicDoorRay::RotateByOrientation() {
    const Vec3 growth = UnitVector(growingDir);
    for (const auto drawing : {dBase, dLight, dMetallicCanal, dTapaDoor}) {
        drawing->SetRotation(engine::FromToRotation({0, 1, 0}, growth));
        drawing->Move(growth * -kFootDepth);
    }
}

// Measures along the growth axis alone, so a stop set off to one side gives the same length. The
// owner's step back of 5 units counts too: a rising ray at y 100 with its stop at y 200 moves to
// 95 and gets a maxGrowth of 105.
void JX_LogicDoorRay::MeasureToStop() {
    const Vec3 growth = UnitVector(growingDir);
    Owner().Move(growth * (-kFootDepth / 2));
    // ReturnToInitialGrowth resets phys, which would otherwise go back to the place held before
    // this move.
    phys->SaveNewInitialTransform();
    maxGrowth = std::abs(glm::dot(nodeStop->Owner().Position() - Owner().Position(), growth));
}

void JX_LogicDoorRay::Reset() {
    usedDoor = false;
    ReturnToInitialGrowth();
    // The ray starts a level at full length instead of growing into place.
    SetLength(maxGrowth);
    dontPlaySound = true;
    JX_LogicActivableByTriggers::Reset();
    dontPlaySound = false;
}

void JX_LogicDoorRay::LateReset() {
    UpdateGraphics();
    if (!tapaPhys) return;
    // UpdateGraphics has just asked the cap's solid to move; it is put at that target outright, so
    // that the jump of a reset does not count as hitting what lies between.
    tapaPhys->SetPositionWithoutDetectingCollisions(tapaPhys->nextPosition);
    // Only a rising ray has anything to carry.
    if (growingDir != Direction::Roof) tapaPhys->Disable();
}

// The two sounds are named for the ray, which is switched on to shut the way.
void JX_LogicDoorRay::OnDisactivated() {
    if (usedDoor) return;
    if (!dontPlaySound) PlayFx("Door_open");
    hasArrivedToLimit = false;
    childFilter->SetEnabled(true);
    phys->Enable();
}

void JX_LogicDoorRay::OnActivated() {
    if (usedDoor) return;
    if (!dontPlaySound) PlayFx("Door_close");
    hasArrivedToLimit = false;
    usedDoor = oneUseDoor;
}

void JX_LogicDoorRay::OnUpdateActivated() {
    if (!hasArrivedToLimit) Ungrow(engine::DeltaTime());
}

void JX_LogicDoorRay::OnUpdateDisactivated() {
    if (usedDoor) return OnUpdateActivated();
    if (!hasArrivedToLimit) GrowIfPossible(engine::DeltaTime());
    if (!disableKill) KillCollidingStuckObjects();
}

float JX_LogicDoorRay::Length() const {
    return IsWall(growingDir) ? phys->GetWidth() : phys->GetHeight();
}

void JX_LogicDoorRay::SetLength(float length) {
    if (IsWall(growingDir)) {
        phys->ChangeColliderWidth(length, growingDir, false);
    } else {
        phys->ChangeColliderHeight(length, growingDir, false);
    }
}

void JX_LogicDoorRay::GrowIfPossible(float time) {
    // The clamp lets the arrival test succeed: from 99.9, a step of 0.25 towards a maxGrowth of
    // 100 gives 100, not 100.15.
    SetLength(std::min(Length() + heightGrowSpeed * time, maxGrowth));
    hasArrivedToLimit = Length() >= maxGrowth;
    UpdateGraphics();
}

void JX_LogicDoorRay::Ungrow(float time) {
    if (const float length = Length() - heightUngrowSpeed * time; length > 0) {
        SetLength(length);
    } else {
        UngrowIsComplete();
    }
    UpdateGraphics();
}

void JX_LogicDoorRay::UngrowIsComplete() {
    childFilter->SetEnabled(false);
    ReturnToInitialGrowth();
    hasArrivedToLimit = true;
    phys->Disable();
}

void JX_LogicDoorRay::ReturnToInitialGrowth() {
    phys->Reset();
    SetLength(0);
}

// Runs while the door is shut or closing, even at full length. A ray that grows downwards matches
// neither branch and kills nothing here.
void JX_LogicDoorRay::KillCollidingStuckObjects() {
    if (IsWall(growingDir)) {
        KillPinned(*phys, growingDir, Dying::Normal);
    } else if (growingDir == Direction::Roof) {
        if (tapaPhys) KillPinned(*tapaPhys, Direction::Roof, Dying::Smashed);
        KillPinned(*phys, Direction::Roof, Dying::Smashed);
    }
}

void JX_LogicDoorRay::UpdateGraphics() {
    const float length = Length();
    Object& beam = childFilter->Owner();
    const float width = IsWall(growingDir) ? kLevelBeamWidth : kUprightBeamWidth;
    // Dividing by the mesh's own height turns the length into a scale: a mesh 2 high needs 50 to
    // span 100 units. Its centre then goes to 50, which keeps the foot in place.
    beam.SetLocalScale({width, length / childFilter->LocalBounds().Size().y, 1});
    beam.SetLocalPosition({0, length / 2, 0});

    const Vec3 growth = UnitVector(growingDir);
    // SetXY keeps the depth given by SetZ. The solid trails the drawn cap, by 5 units unless
    // configured otherwise.
    dTapaDoor->SetXY(dLight->Position() + growth * length);
    if (tapaPhys) tapaPhys->MoveToPosition(dTapaDoor->Position() - growth * physDifferenceBetweenTapaAndPhys);
}
