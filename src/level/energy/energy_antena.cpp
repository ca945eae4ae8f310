/*
 * Passes power between two masts and sends rays across while it flows. UpdateState lets Relay
 * switch each mast's generator according to the other mast's receiver, then either transmits or
 * falls silent. Rays come from a pool that LaunchRay reuses and extends when needed. The sprites'
 * animation doubles as the memory of whether the masts had power in the last update.
 */
#include "level/energy/energy_antena.h"

#include "framework/graphics/graphics_sprite.h"
#include "framework/world/game_world_manager.h"
#include "level/energy/energy_antena_ray.h"
#include "level/energy/energy_generator.h"
#include "level/energy/energy_reciever.h"

void JX_EnergyAntena::Describe(engine::Schema<JX_EnergyAntena>& schema) {
    schema.Extends<JX_Logic>()
        .Required("energyAntenaRayPrefab", &JX_EnergyAntena::energyAntenaRayPrefab)
        .Field("timeBetweenSpawns", &JX_EnergyAntena::timeBetweenSpawns)
        .Field("createInitialRays", &JX_EnergyAntena::createInitialRays);
}

void JX_EnergyAntena::Initialize() {
    // Reset and UpdateState use both masts, so they are found before the base class starts up.
    first = FindMast("EnergyReciever1", "EnergyGenerator1", "RaysNode1");
    second = FindMast("EnergyReciever2", "EnergyGenerator2", "RaysNode2");
    JX_Logic::Initialize();
    while (std::ssize(antenaRays) < createInitialRays) CreateRay();
}

JX_EnergyAntena::Mast JX_EnergyAntena::FindMast(std::string_view reciever, std::string_view generator,
                                                std::string_view node) const {
    // The owner needs children with these names, and the components are looked up on them
    // directly.
    const Ref<Object> foot = Owner().FindChild(reciever);
    return {foot->GetComponent<JX_EnergyReciever>(), foot->FindChild(generator)->GetComponent<JX_EnergyGenerator>(),
            foot->FindChild(node)->GetComponent<JX_GraphicsSprite>()};
}

void JX_EnergyAntena::Reset() {
    JX_Logic::Reset();
    first.generator->Disable();
    second.generator->Disable();
    currentTimeBetweenSpawns = 0;
    // This leaves the sprites on Idle, so the next update does not take the reset for a loss of
    // power and plays no Antenna_off.
    FallSilent();
}

LogicState JX_EnergyAntena::UpdateState() {
    // Both calls are made before their results are combined. Joined by a short-circuiting test,
    // the second could be skipped and its generator left as it was.
    const bool isSending = Relay(first, second, MoveDirection::Left);
    const bool isSendingBack = Relay(second, first, MoveDirection::Right);
    // This must be read before Transmit or FallSilent changes the animation.
    const bool wasPowered = first.sprite->GetCurrentAnimation() == "Connected";
    if (isSending || isSendingBack) {
        if (!wasPowered) PlayFx("Antenna_on");
        Transmit();
    } else if (wasPowered) {
        PlayFx("Antenna_off");
        FallSilent();
    }
    return currentState;
}

/// True while power crosses that way.
bool JX_EnergyAntena::Relay(const Mast& from, const Mast& to, MoveDirection direction) {
    if (!from.reciever->IsConnected()) {
        to.generator->Disable();
        return false;
    }
    to.generator->Enable();
    // The first direction to get power holds until FallSilent clears it. If both receivers gain
    // power in the same update, Left wins.
    if (raysDirection == MoveDirection::Stop) raysDirection = direction;
    return true;
}

void JX_EnergyAntena::Transmit() {
    Show("Connected");
    currentTimeBetweenSpawns += engine::DeltaTime();
    if (currentTimeBetweenSpawns <= timeBetweenSpawns) return;
    currentTimeBetweenSpawns = 0;
    if (raysDirection == MoveDirection::Left) {
        LaunchRay(first, second);
    } else {
        LaunchRay(second, first);
    }
}

void JX_EnergyAntena::FallSilent() {
    // A ray already in flight does not look at this flag and carries on to its end.
    for (const auto ray : antenaRays) ray->isMoving = false;
    raysDirection = MoveDirection::Stop;
    Show("Idle");
}

void JX_EnergyAntena::Show(std::string_view animation) {
    first.sprite->SetAnimation(animation);
    second.sprite->SetAnimation(animation);
}

void JX_EnergyAntena::LaunchRay(const Mast& from, const Mast& to) {
    // At one launch every 0.2 seconds, a flight of 2 seconds keeps about 10 rays busy, so the pool
    // grows beyond the default 5.
    const auto spare = std::ranges::find_if(antenaRays, [](auto ray) { return ray->IsSpare(); });
    const Ref<JX_EnergyAntenaRay> ray = spare != antenaRays.end() ? *spare : CreateRay();
    ray->RestartAntenaParameters(from.sprite->Owner().Position(), to.sprite->Owner().Position());
}

Ref<JX_EnergyAntenaRay> JX_EnergyAntena::CreateRay() {
    const auto object = JX_GameWorldManager::Instance->CreateGameObject(energyAntenaRayPrefab, Owner().Position());
    return antenaRays.emplace_back(object->GetComponent<JX_EnergyAntenaRay>());
}
