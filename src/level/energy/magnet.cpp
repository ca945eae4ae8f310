/*
 * Turns a trigger area into a pull while its receiver is connected. UpdateState handles the show,
 * while the trigger messages write an acceleration into each body under this magnet's own modifier
 * id and clear it again.
 */
#include "level/energy/magnet.h"

#include "framework/graphics/graphics_sprite.h"
#include "framework/messages.h"
#include "level/energy/energy_reciever.h"
#include "terrain/physics/physics_manager.h"
#include "terrain/physics/physics_trigger.h"

void JX_Magnet::Describe(engine::Schema<JX_Magnet>& schema) {
    schema.Extends<JX_Logic>()
        .Field("magnetPower", &JX_Magnet::magnetPower)
        .Field("rotationSpeed", &JX_Magnet::rotationSpeed)
        .Field("magnetWavesDisplacement", &JX_Magnet::magnetWavesDisplacement)
        .Required("magnetWaveSprite", &JX_Magnet::magnetWaveSprite)
        .On(msg::PhysicsTriggerStay, &JX_Magnet::PhysicsTriggerStay)
        .On(msg::PhysicsTriggerExit, &JX_Magnet::PhysicsTriggerExit);
}

void JX_Magnet::Initialize() {
    const Ref<JX_PhysicsTrigger> field = GetComponent<JX_PhysicsTrigger>();
    // The diagonal of the field. A field of 6 by 8 gives 10, so a body 5 from the centre still
    // gets half the power.
    maxDistance = std::hypot(field->physicsWidth, field->physicsHeight);
    energyReciever = GetComponentInChildren<JX_EnergyReciever>();
    accelerationModifierId = JX_PhysicsManager::Instance->GetAccelerationModifierId();
    magnetWaveSprite->Owner().SetZ(Owner().Position().z + magnetWavesDisplacement);
    initRotation = magnetWaveSprite->Owner().LocalRotation();
    JX_Logic::Initialize();
}

void JX_Magnet::Reset() {
    JX_Logic::Reset();
    magnetWaveSprite->SetAnimation("Idle");
    magnetWaveSprite->Owner().SetLocalRotation(initRotation);
}

LogicState JX_Magnet::UpdateState() {
    engine::Sprite& waves = *magnetWaveSprite->GetSprite();
    // The sprite's enabled flag remembers the last frame's power, so the sound plays just when
    // power arrives. It must be read before the next line overwrites it.
    if (energyReciever->IsConnected() && !waves.IsEnabled()) PlayFx("Magnet_encenderse");
    waves.SetEnabled(energyReciever->IsConnected());
    waves.Owner().Rotate({0, 0, rotationSpeed * engine::DeltaTime()});
    return LogicState::Idle;
}

void JX_Magnet::PhysicsTriggerStay(Ref<JX_Physics> body) {
    const bool pulls = energyReciever->IsConnected() && IsAffectedByMagnets(*body);
    // Zero is written too, so a body inside the field loses its pull when the power fails or it
    // sticks to something.
    body->SetAccelerationModifier(accelerationModifierId,
                                  pulls ? CalculateCurrentAcceleration(body->GetPosition()) : Vec3());
}

void JX_Magnet::PhysicsTriggerExit(Ref<JX_Physics> body) {
    body->SetAccelerationModifier(accelerationModifierId, {});
}

bool JX_Magnet::IsAffectedByMagnets(const JX_Physics& body) {
    return body.affectedByMagnets && !body.IsStickedNotFloor() && !body.isStickedFloor;
}

Vec3 JX_Magnet::CalculateCurrentAcceleration(Vec2 position) const {
    const Vec2 inward = Vec2(Owner().Position()) - position;
    // Strength falls in a straight line with distance: with power 10 and maxDistance 10, a body 2
    // away gets 8.
    return {engine::Normalized(inward) * magnetPower * (1 - glm::length(inward) / maxDistance), 0};
}
