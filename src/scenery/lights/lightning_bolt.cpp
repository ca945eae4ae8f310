/*
 * Runs a storm. Initialization strikes the first bolt, and UpdateState then alternates between
 * fading a bolt and counting down to the next one. ActivateLightning places bolt and flash by the
 * camera at full alpha, and Fade dims them until both are disabled. The rain sound goes its own
 * way, through Unpause, Enable and Disable.
 */
#include "scenery/lights/lightning_bolt.h"

#include "engine/graphics/renderer.h"
#include "framework/camera/game_camera.h"
#include "framework/world/game_world_manager.h"

namespace {

constexpr glm::ivec2 kScatter{240, 10};  // units from the camera
constexpr float kBoltFadeSpeed = 0.5f;   // alpha per second
constexpr float kFlashFadeSpeed = 1;
/// The strike holds at full brightness until the bolt's fade has come this far.
constexpr float kHeldAbove = 0.9f;

}  // namespace

void JX_LightningBolt::Describe(engine::Schema<JX_LightningBolt>& schema) {
    schema.Extends<JX_Logic>()
        .Required("flash", &JX_LightningBolt::flash)
        .Field("timeBetweenRays", &JX_LightningBolt::timeBetweenRays)
        .Field("rayZ", &JX_LightningBolt::rayZ)
        .Field("flashZ", &JX_LightningBolt::flashZ);
}

void JX_LightningBolt::Initialize() {
    JX_Logic::Initialize();
    bolt = GetComponent<engine::Renderer>();
    timeBetweenRaysTot = timeBetweenRays;
    ActivateLightning();
}

void JX_LightningBolt::Reset() {
    SetVisible(false);
    StopFx("Rain");
    // The storm is now active but silent. The next Unpause starts the rain, since Enable acts only
    // on a change from inactive.
    isActive = true;
    JX_Logic::Reset();
}

void JX_LightningBolt::Unpause() {
    JX_Logic::Unpause();
    if (isActive) KeepRaining();
}

void JX_LightningBolt::Enable() {
    // The exchange yields the old value, so a repeated call does nothing.
    if (!std::exchange(isActive, true)) KeepRaining();
}

void JX_LightningBolt::Disable() {
    if (std::exchange(isActive, false)) StopFx("Rain", /*fadeOut=*/true);
}

void JX_LightningBolt::KeepRaining() const {
    // Unpause can come while the rain still sounds, and this keeps a second one from starting on
    // top.
    if (JX_GameWorldManager::Instance->IsFxPlaying("Rain", GetFxGameObject())) return;
    PlayFx("Rain", /*ignorePosition=*/true, /*fadeIn=*/true);
}

LogicState JX_LightningBolt::UpdateState() {
    if (disapearing) Fade();
    // The countdown stands still while a bolt fades or the storm is inactive. With the defaults,
    // strikes are thus about 12 seconds apart: 2 of fading and 10 of waiting.
    if (!disapearing && isActive && (timeBetweenRaysTot -= engine::DeltaTime()) < 0) {
        timeBetweenRaysTot = timeBetweenRays;
        ActivateLightning();
    }
    return currentState;
}

void JX_LightningBolt::ActivateLightning() {
    const Vec2 camera = JX_GameCamera::Instance->GetPosition();
    const Vec2 offset{engine::RandomInt(-kScatter.x, kScatter.x), engine::RandomInt(-kScatter.y, kScatter.y)};
    Owner().SetPosition(Vec3(camera + offset, rayZ));
    // The flash is centred on the camera, unlike the bolt, which is scattered around it.
    flash->Owner().SetPosition(Vec3(camera, flashZ));
    bolt->SetAlpha(boltAlpha = 1);
    flash->SetAlpha(flashAlpha = 1);
    disapearing = true;
    SetVisible(true);
    PlayFx("Thunder", /*ignorePosition=*/true);
}

void JX_LightningBolt::Fade() {
    boltAlpha -= kBoltFadeSpeed * engine::DeltaTime();
    // The bolt needs 0.2 seconds to fall from 1 to 0.9, and until then nothing is written. The
    // flash starts to dim only afterwards and reaches 0 about 1.2 seconds after the strike.
    if (boltAlpha >= kHeldAbove) return;
    flashAlpha -= kFlashFadeSpeed * engine::DeltaTime();
    bolt->SetAlpha(boltAlpha);
    flash->SetAlpha(flashAlpha);
    disapearing = boltAlpha > 0;
    SetVisible(disapearing);
}

void JX_LightningBolt::SetVisible(bool visible) {
    bolt->SetEnabled(visible);
    flash->SetEnabled(visible);
}
