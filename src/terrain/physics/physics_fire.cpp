/*
 * Burns a body that touches red and shows the flames on it. Contact raises redApplyed, and each
 * counter update uses it up, so the contact must be renewed before every update to keep the burn
 * growing. The owner hears the burn as a share of the kill time. The flames are made once, follow
 * the bottom centre of the body, and are let go only after their end animation or by force.
 */
#include "framework/graphics/graphics_sprite.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "level/particles/logic_particle_fire.h"
#include "terrain/physics/physics.h"
#include "terrain/physics/physics_manager.h"

namespace {

constexpr float kFlameSpread = 0.6f;  // of the body's width

/// From minus half the range to plus half.
float Jitter(float range) {
    return range * (0.5f - engine::RandomValue());
}

}  // namespace

void JX_Physics::UpdateRedCounter() {
    const float killTime = JX_PhysicsManager::Instance->redKillTime;
    if (redApplyed) {
        // With a kill time of 5, two seconds on red send 0.4, and one second away brings that back
        // to 0.2.
        redCounter = std::min(redCounter + engine::DeltaTime(), killTime);
        if (redCounter >= killTime) Owner().SendUpwards(msg::KillIt, Dying::Fire);
        redApplyed = false;
    } else if (redCounter > 0 && CanBeBurnt()) {
        // The step that reaches zero still sends its message, so the owner learns that the burn is
        // over before the updates fall silent.
        redCounter = std::max(redCounter - engine::DeltaTime(), 0.0f);
    } else {
        return;
    }
    Owner().SendUpwards(msg::Burning, redCounter / killTime);
}

void JX_Physics::ResetRedStuff() {
    Owner().SendUpwards(msg::Burning, 0);
    redCounter = 0;
    redApplyed = false;
}

void JX_Physics::AttachFireParticle() {
    if (!spawnParticles) return;
    if (fireParticleList.empty()) {
        for (int index = 0; index < numberOfFireParticles; ++index) CreateFlame(index);
    }
    // Flames that are fading out or already off are started again, so renewed contact reuses them.
    for (const Flame& flame : fireParticleList) {
        const LogicState state = flame.particle->GetCurrentState();
        if (state == LogicState::Disactivated || state == LogicState::PerformingAnimationEnd) {
            flame.particle->StartParticle();
        }
    }
    UpdateFireParticlePosition();
}

void JX_Physics::CreateFlame(int index) {
    // Flames shrink away from the middle. With three, the distances are 1, 0, 1 and the base
    // scales 0.75, 1, 0.75.
    const int fromMiddle = std::abs(index - numberOfFireParticles / 2);
    const float scale = (0.5f / (fromMiddle + 1) + 0.5f) * fireParticleSize + engine::RandomValue() * sizeVariation;
    const auto particle = JX_GameWorldManager::Instance
                              ->InitParticle(ParticleType::Fire, ParticleAnchor::UpperCenter, GetPosition(), {}, scale)
                              .As<JX_LogicParticleFire>();
    if (index > 0) particle->StopAudio();

    const float span = kFlameSpread * GetWidth();
    // Spreads the flames evenly about the centre: three on a body 100 wide stand at -30, 0 and 30.
    // A single flame stays in the middle, which also avoids dividing by zero.
    const float place = numberOfFireParticles > 1 ? index * span / (numberOfFireParticles - 1) - span / 2 : 0;
    const float x = place + Jitter(xPositionVariation);
    const float rise = particleDisplacementHeightPerc + Jitter(particleDisplacementHeightPercVariation);
    fireParticleList.push_back({particle, {x, particle->GetSprite()->GetHeight() * rise}});
}

void JX_Physics::UnattachFireParticle(bool force) {
    if (fireParticleList.empty()) return;
    // The first flame speaks for all of them. Without force this has to be called repeatedly:
    // first to start the ending, then to follow the body, and at last to clear the list.
    const LogicState state = fireParticleList.front().particle->GetCurrentState();
    if (force || state == LogicState::Disactivated) {
        for (const Flame& flame : fireParticleList) flame.particle->FinishParticle();
        fireParticleList.clear();
        return;
    }
    UpdateFireParticlePosition();
    if (state == LogicState::PerformingAnimationEnd) return;
    for (const Flame& flame : fireParticleList) flame.particle->FinishParticlePerformingAnimation();
}

void JX_Physics::UpdateFireParticlePosition() {
    for (const Flame& flame : fireParticleList) flame.particle->Owner().SetPosition(GetParticlePosition(flame.offset));
}

Vec3 JX_Physics::GetParticlePosition(Vec2 offset) const {
    return GetBottomCenterPosition() + Vec3(offset.x, offset.y + particleDisplacementY, kParticleDepth);
}
