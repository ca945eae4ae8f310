/*
 * Runs one particle for a body's feet: Update decides from the paint, the flags and the sideways
 * speed whether Attach places it or Unattach ends it. The held reference tells whether one is
 * running.
 */
#include "terrain/physics/foot_spray.h"

#include "framework/graphics/graphics_sprite.h"
#include "framework/world/game_world_manager.h"
#include "level/particles/logic_particle.h"
#include "terrain/physics/physics.h"

void FootSpray::Update(bool isOnPaint, const JX_Physics& body) {
    if (!isOnPaint) return Unattach();
    // Returning here leaves a running particle where it is, neither moved nor ended.
    if (!body.spawnParticles || forceUnattach) return;
    if (body.GetVelocity().x == 0) return Unattach();
    Attach(body);
}

void FootSpray::Attach(const JX_Physics& body) {
    if (!particle) {
        particle = JX_GameWorldManager::Instance->InitParticle(type, ParticleAnchor::UpperCenter, body.GetPosition(),
                                                               {}, body.GetWidth());
        const Ref<JX_GraphicsSprite> sprite = particle->GetSprite();
        displacement = offset * Vec2(sprite->GetWidth(), sprite->GetHeight());
    }
    const bool isMovingRight = body.GetVelocity().x > 0;
    particle->SetLookingRight(isMovingRight == (facing == Facing::Ahead));
    const float behind = isMovingRight ? -displacement.x : displacement.x;
    particle->Owner().SetPosition(body.GetParticlePosition({behind, displacement.y}));
}

void FootSpray::Unattach() {
    // The reference is emptied as the particle finishes, so the next Attach starts a fresh one.
    if (particle && !blockUnattach) std::exchange(particle, nullptr)->FinishParticle();
}
