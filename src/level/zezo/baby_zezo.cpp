/*
 * Adds to the shared Zezo logic a trail of erasing particles, a lower collider and the change into
 * the grown form. UpdateState lays the trail before the base moves the state on, and Enter does
 * the work that belongs to the start of a state. The transformation spans three states: the first
 * takes input away and darkens the screen, the second raises the collider, and the third gives
 * input back and lifts the darkness.
 */
#include "level/zezo/baby_zezo.h"

#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"
#include "framework/world/game_world_manager.h"
#include "hud/focus/hud_focus_point_darkness.h"
#include "hud/input/input_manager.h"
#include "level/node.h"
#include "terrain/physics/physics_character.h"

namespace {

constexpr float kBabyHeight = 30;
constexpr float kGrownHeight = 48;
constexpr float kTrailDepth = 0.05f;  // behind the body

/// How much of the jumping offset the trail takes: the drop curls up as it leaves the ground.
float TrailLift(LogicState state) {
    switch (state) {
        using enum LogicState;
        case Landing:
        case Crash: return 0.2f;
        case JumpStart: return 0.4f;
        case JumpRising:
        case Bouncing: return 0.8f;
        case JumpTop:
        case Fall:
        case StickedStart:
        case StickedLoop:
        case TeleportAppearStart:
        case TeleportAppear:
        case TeleportDisappear: return 1;
        default: return 0;
    }
}

}  // namespace

void JX_BabyZezo::Describe(engine::Schema<JX_BabyZezo>& schema) {
    schema.Extends<JX_LogicZezo>()
        .Field("timeBetweenSpawnParticles", &JX_BabyZezo::timeBetweenSpawnParticles)
        .Field("maxDistanceSpawnParticles", &JX_BabyZezo::maxDistanceSpawnParticles)
        .Field("particlesScale", &JX_BabyZezo::particlesScale)
        .Field("particlesDisplacementYWhenJumping", &JX_BabyZezo::particlesDisplacementYWhenJumping)
        .Field("maxNumberOfPaintParticlesToSpawnMore", &JX_BabyZezo::maxNumberOfPaintParticlesToSpawnMore)
        .Field("maxParticlesCreatedPerFrame", &JX_BabyZezo::maxParticlesCreatedPerFrame)
        .Field("transformDarknessSpeed", &JX_BabyZezo::transformDarknessSpeed);
}

void JX_BabyZezo::Initialize() {
    JX_LogicZezo::Initialize();
    // Has to follow the base Initialize, which finds the physics child that this searches.
    particlesNode = GetZezoPhysics()->GetComponentInChildren<JX_Node>();
}

void JX_BabyZezo::Reset() {
    JX_LogicZezo::Reset();
    currentTimeSinceLastSpawn = 0;
    // The trail restarts from the respawn point. Left where the Zezo was before, the next movement
    // would spread particles towards that old place.
    lastParticlePosition = JX_GameWorldManager::Instance->GetCurrentCheckPointRespawnPosition() +
                           particlesNode->Owner().LocalPosition() + TrailOffset();
    // A finished transformation leaves the collider at 48, so each Reset has to bring it back to
    // 30.
    GetZezoPhysics()->ChangeColliderHeight(kBabyHeight, Direction::Roof, false);
}

LogicState JX_BabyZezo::UpdateState() {
    UpdateTrail();
    return JX_LogicZezo::UpdateState();
}

LogicState JX_BabyZezo::UpdateNormalIdle() {
    const std::optional<LogicState> next = UpdateIdle();
    // A sneeze is turned down here and, like having no next state at all, ends in a blink.
    return next && *next != LogicState::Sneeze ? *next : UpdateBlink();
}

void JX_BabyZezo::Enter(LogicState state) {
    switch (state) {
        case LogicState::SlideLoop: lastSlideLoopWasRight = GetZezoPhysics()->isSlidingRight; break;
        case LogicState::JumpStart: PlaySound("Zezo_Salto"); break;
        case LogicState::Crash:
            // Gives back the control that NextLandIsCrash took away.
            SetCanControl(true);
            PlayLandingSound("Zezo_Land");
            break;
        // Set directly, not through SetCanControl, so the movement already handed to the physics
        // is not stopped here.
        case LogicState::StoryTellingMode: canControl = false; break;
        case LogicState::DoTransformStart: BeginTransformation(); break;
        case LogicState::DoTransform:
            GetZezoPhysics()->ChangeColliderHeight(kGrownHeight, Direction::Roof, false);
            break;
        case LogicState::TransformDone:
            JX_InputManager::Instance->EnableControl();
            JX_HudFocusPointDarkness::Instance->Hide();
            break;
        default: break;
    }
}

void JX_BabyZezo::BeginTransformation() {
    constexpr Vec2 kSpotlight{0.55f, 0.5f};
    constexpr float kDepth = -1;
    constexpr float kAlpha = 0.75f;
    constexpr Vec3 kHoleScale{1400, 1400, 1};
    constexpr Vec3 kOpenScale{10000, 10000, 1};

    JX_InputManager::Instance->DisableControl();
    PlaySound("Zezo_Salto");
    const Ref<JX_HudFocusPointDarkness> darkness = JX_HudFocusPointDarkness::Instance;
    darkness->SetFocusPoint(DarknessType::FullDarkness, kSpotlight, kDepth, HudAlignment::BottomLeft,
                            transformDarknessSpeed, true, kHoleScale, kOpenScale, kAlpha, false);
    // Hidden at once first, so that Show opens from the start even if the darkness was already up.
    darkness->ForceHide();
    darkness->Show();
}

void JX_BabyZezo::SetAnimation(std::string_view animation, bool isLookingRight) {
    sprite->SetAnimation(animation, isLookingRight);
    // The aura keeps to its idle animation whatever the body plays, and only turns with it.
    zezoAuraSprite->SetAnimation("Idle", isLookingRight);
}

Vec3 JX_BabyZezo::TrailOffset() const {
    // With a displacement of 8 the trail is raised by 3.2 in JumpStart, 6.4 in JumpRising and 8 in
    // JumpTop.
    return {0, TrailLift(currentState) * particlesDisplacementYWhenJumping, kTrailDepth};
}

void JX_BabyZezo::ResetLastParticlesPosition() {
    lastParticlePosition = particlesNode->Owner().Position() + TrailOffset();
}

void JX_BabyZezo::UpdateTrail() {
    currentTimeSinceLastSpawn += engine::DeltaTime();
    // At rest the anchor follows the body, so the next movement starts its trail from here. The
    // timer still runs on.
    if (engine::Near(GetZezoPhysics()->GetLastMovement(), Vec3())) {
        ResetLastParticlesPosition();
        return;
    }

    // Copied, because SpawnTrailParticle overwrites lastParticlePosition while the loop still
    // measures from the old point.
    const Vec3 from = lastParticlePosition;
    const Vec3 to = particlesNode->Owner().Position() + TrailOffset();
    const float gap = glm::distance(from, to);
    // Either distance or time is enough to spawn: with the defaults, a gap of 1.5 after 0.01 s
    // waits, while a gap of 3 does not.
    if (gap <= maxDistanceSpawnParticles && currentTimeSinceLastSpawn < timeBetweenSpawnParticles) return;

    for (int i = 1; i <= maxParticlesCreatedPerFrame; ++i) {
        const float along = static_cast<float>(i) * maxDistanceSpawnParticles;
        // At a spacing of 2 and three per frame, a gap of 5 is filled at 2 and 4, a gap of 20 at
        // 2, 4 and 6. The end point comes on top, so a frame makes at most one more than the
        // maximum.
        if (along < gap) SpawnTrailParticle(glm::mix(from, to, along / gap));
    }
    SpawnTrailParticle(to);
}

void JX_BabyZezo::SpawnTrailParticle(Vec3 position) {
    // Moved on even when the limit below refuses the particle, so no backlog is filled in later.
    lastParticlePosition = position;
    JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    // The test is strict: with a limit of 10, an eleventh particle is still made.
    if (world.GetNumberOfPaintParticles() > maxNumberOfPaintParticlesToSpawnMore) return;
    world.InitParticle(ParticleType::Paint, ParticleAnchor::MiddleCenter, position,
                       engine::Euler(0, 0, engine::RandomRange(0, 360)), particlesScale, "EraseWhite");
    currentTimeSinceLastSpawn = 0;
}
