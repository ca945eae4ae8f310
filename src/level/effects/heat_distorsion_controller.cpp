/*
 * Fades the strength of the chase camera's heat distortion towards its initial value or towards 0,
 * and on a reset jumps straight to one of them.
 */
#include "level/effects/heat_distorsion_controller.h"

#include "engine/graphics/renderer.h"
#include "framework/graphics/heat_distortion_chase_camera.h"
#include "level/effects/respawn_zone.h"

namespace {

constexpr std::string_view kStrength = "strength";

}  // namespace

void JX_HeatDistorsionController::Describe(engine::Schema<JX_HeatDistorsionController>& schema) {
    schema.Extends<JX_LogicZezoTrigger>().Field("appearSpeed", &JX_HeatDistorsionController::appearSpeed);
}

void JX_HeatDistorsionController::Initialize() {
    JX_LogicZezoTrigger::Initialize();
    // The initial strength is read just once. A second reading could pick up a value that
    // SetStrength has already faded.
    if (heat) return;
    heat = HeatDistortion_ChaseCamera::Instance->GetComponent<engine::Renderer>()->OwnMaterial();
    initStrength = heat->GetFloat(kStrength);
}

void JX_HeatDistorsionController::Reset() {
    JX_LogicZezoTrigger::Reset();
    // A Zezo that respawns inside gets the full effect without a fade.
    SetStrength(HoldsRespawnPoint(*GetComponent<JX_Physics>()) ? initStrength : 0);
}

void JX_HeatDistorsionController::FadeTo(float strength) {
    SetStrength(engine::MoveTowards(currentStrength, strength, appearSpeed * engine::DeltaTime()));
}

void JX_HeatDistorsionController::SetStrength(float strength) {
    currentStrength = strength;
    heat->SetFloat(kStrength, strength);
}
