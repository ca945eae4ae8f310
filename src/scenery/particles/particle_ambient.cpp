/*
 * Scatters sprites over a rectangle and deals them at random to five groups, each of which shares
 * one cloned material. Every update moves the sprites along their own directions and changes the
 * alpha of each group's material, so a group brightens and dims as one. Initialize builds the
 * rectangle and the materials before it releases the first sprite, since Release draws on both.
 */
#include "scenery/particles/particle_ambient.h"

#include "engine/graphics/renderer.h"
#include "framework/world/game_world_manager.h"

using engine::RandomRange;

namespace {

constexpr float kPace = 2;          // directions per second
constexpr float kGrowSpeed = 0.5f;  // alpha per second
constexpr float kForegroundZ = -7;

}  // namespace

void JX_ParticleAmbient::Describe(engine::Schema<JX_ParticleAmbient>& schema) {
    schema.Extends<ParticleEffect>()
        .Field("width", &JX_ParticleAmbient::width)
        .Field("height", &JX_ParticleAmbient::height)
        .Field("numOfParticles", &JX_ParticleAmbient::numOfParticles)
        .Field("maxAlpha", &JX_ParticleAmbient::maxAlpha);
}

void JX_ParticleAmbient::Initialize() {
    if (IsInitialized()) return;
    JX_Logic::Initialize();
    quad = JX_Quad(Owner().Position() + Vec3(width, height, 0) / 2.0f, width, height);
    for (Group& group : groups) {
        // Each group needs its own clone, or a change of alpha in one would show in the others.
        group.material = GetComponent<engine::Renderer>()->SharedMaterial()->Clone();
        group.material->SetColor(JX_GameWorldManager::Instance->GetWorldAssetColor().WithAlpha(maxAlpha));
    }
    for (const auto sprite : CreateSprites(numOfParticles)) Release(sprite);
}

/// Low motes float in the foreground, large and quick; high ones are small, and mostly far away.
void JX_ParticleAmbient::Release(Ref<Object> sprite) {
    const Vec2 point = quad.GetRandomPointInsideQuad();
    const float z = point.y > quad.GetCenterPosition().y ? RandomRange(-6, 9.5f) : RandomRange(-9.5f, kForegroundZ);
    const float size = z < kForegroundZ ? -0.05f * z : RandomRange(0.1f, 0.5f);
    sprite->SetPosition(Vec3(point, z));
    sprite->SetLocalScale(sprite->LocalScale() * Vec3(size, size, 1));

    Group& group = groups[engine::RandomInt(0, static_cast<int>(groups.size()))];
    sprite->GetComponent<engine::Renderer>()->SetSharedMaterial(group.material);
    // Direction follows depth: at z = -9 a mote heads left and down, x from -5.6 to -2.6 and y
    // from -5 to -4, while at z = 9 it heads right and up.
    group.motes.push_back({sprite, {0.4f * z + RandomRange(-2, 1), 0.5f * z + RandomRange(-0.5f, 0.5f)}});
}

LogicState JX_ParticleAmbient::UpdateState() {
    if (disabling) return currentState;
    float dimmingPace = 1;
    for (Group& group : groups) {
        for (const Mote& mote : group.motes) mote.sprite->Move(Vec3(kPace * engine::DeltaTime() * mote.direction, 0));
        // The increment comes first, so the groups dim at paces 2 to 6 and fall out of step with
        // each other.
        Glimmer(group, ++dimmingPace);
    }
    return currentState;
}

void JX_ParticleAmbient::Glimmer(Group& group, float dimmingPace) {
    const float speed = group.isGrowing ? kGrowSpeed : -RandomRange(0.001f, 0.1f) * dimmingPace;
    const float alpha = group.material->GetColor().a + speed * engine::DeltaTime();
    group.material->SetAlpha(engine::Clamp(alpha, 0.0f, maxAlpha));
    // The tests use the unclamped alpha, because the clamped one never passes either limit and the
    // group would not turn round.
    if (alpha > maxAlpha) group.isGrowing = false;
    if (alpha >= 0) return;
    group.isGrowing = true;
    // Only x and y change, so a mote keeps the depth that its size and direction were chosen for.
    for (const Mote& mote : group.motes) mote.sprite->SetXY(quad.GetRandomPointInsideQuad());
}
