/*
 * Runs a rooted mouth through Idle, Attack, Die and Disactivated. Initialize turns the object, its
 * wind zone and its pull to suit pushDirection. From then on the wind trigger acts on the bodies
 * inside it, while a touch arrives at ApplyObjectEffect, which kills the victim and raises
 * haveToAttack for the next Idle update. UpdateState picks the next state and ChangeState does the
 * work of entering it. Flames are tended each frame in Idle and Attack, and entering Die starts
 * putting them out.
 */
#include "enemies/vaccumore/logic_vaccumore.h"

#include "enemies/vaccumore/logic_vaccumore_sucking_trigger.h"
#include "engine/graphics/renderer.h"
#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "level/color_checker.h"
#include "level/particles/logic_particle_fire.h"
#include "terrain/physics/physics_trigger.h"

using enum LogicState;

namespace {

constexpr std::string_view kSuckSound = "Vaccumore_suck";
constexpr float kWindSideShift = 0.075f;  // of the zone's breadth
constexpr float kFlameRowLength = 36;
constexpr float kFlameRowDrop = 20;  // from the centre to the root
constexpr float kFlameRise = 0.65f;  // from a flame's foot to its centre, of its size

}  // namespace

void JX_LogicVaccumore::Describe(engine::Schema<JX_LogicVaccumore>& schema) {
    schema.Extends<RootedCreature>()
        .Field("pushDirection", &JX_LogicVaccumore::pushDirection)
        .Field("pushForce", &JX_LogicVaccumore::pushForce)
        .Field("suckingTriggerDissapearSpeed", &JX_LogicVaccumore::suckingTriggerDissapearSpeed)
        .Field("windMarginScaleY", &JX_LogicVaccumore::windMarginScaleY)
        .Field("windMarginPositionY", &JX_LogicVaccumore::windMarginPositionY)
        .Field("zWindPosition", &JX_LogicVaccumore::zWindPosition)
        .Field("numberOfFireParticles", &JX_LogicVaccumore::numberOfFireParticles)
        .Field("fireParticleSize", &JX_LogicVaccumore::fireParticleSize)
        .Field("sizeVariation", &JX_LogicVaccumore::sizeVariation)
        .Field("xPositionVariation", &JX_LogicVaccumore::xPositionVariation)
        .On(msg::LateReset, &JX_LogicVaccumore::LateReset)
        .On(msg::ApplyObjectEffect, &JX_LogicVaccumore::ApplyObjectEffect);
}

void JX_LogicVaccumore::Initialize() {
    RootedCreature::Initialize();
    physicsComponent = GetComponent<JX_PhysicsSolidMovable>();
    suckingTrigger = GetComponentInChildren<JX_LogicVaccumoreSuckingTrigger>();
    suckingTriggerPhysics = suckingTrigger->GetComponent<JX_PhysicsTrigger>();
    suckingTrigger->SetVelocityModifier(CalculateVelocityModifier());
    suckingTrigger->SetDisableGravityInside(pushDirection == Direction::Roof);
    RotateByOrientation();
}

float JX_LogicVaccumore::GetAngle() const {
    switch (pushDirection) {
        case Direction::Floor: return 0;
        case Direction::Left: return 90;
        case Direction::Roof: return 180;
        case Direction::Right: return 270;
    }
    return 0;
}

// Rounding strips the tiny remainders that a turn by 90 degrees leaves, so the pull lies on
// exactly one axis. On a floor the mouth points to (0, 1, 0), and a pushForce of 5 gives a pull of
// (0, -5, 0).
Vec3 JX_LogicVaccumore::GetMouthDirection() const {
    return glm::round(engine::Euler(0, 0, GetAngle()) * Vec3(0, 1, 0));
}

// The zone is placed in the object's own frame, so its offset must be worked out from the
// unswapped size. A zone 40 wide and 100 high, with the default margin of 15, sits at (3, 65)
// before the object turns. On a wall its sides are then swapped to 100 by 40, and only after that
// is the result saved as its initial state.
void JX_LogicVaccumore::RotateByOrientation() {
    JX_PhysicsTrigger& zone = *suckingTriggerPhysics;
    zone.Owner().SetLocalPosition(
        {kWindSideShift * zone.physicsWidth, zone.physicsHeight / 2 + windMarginPositionY, 0});
    Owner().SetRotation(engine::Euler(0, 0, GetAngle()));
    // Zones stay upright, whichever way their objects turn.
    if (IsWall(pushDirection)) {
        std::swap(zone.physicsWidth, zone.physicsHeight);
        if (fireChecker) fireChecker->TurnSideways();
    }
    zone.SaveNewInitialTransform();
    zone.SaveNewInitialDimensions();
    zone.Owner().SetZ(zWindPosition);
}

// Gives back what StopSucking and the fade in UpdateDie took away, and drops the flames at once.
// The pull itself returns only when ChangeState enters Idle or Attack.
void JX_LogicVaccumore::Reset() {
    haveToAttack = false;
    SetSuckingTriggerAlpha(1);
    physicsComponent->Enable();
    suckingTriggerPhysics->Enable();
    UnattachFireParticle(true);
    RootedCreature::Reset();
}

void JX_LogicVaccumore::LateReset() {
    suckingTrigger->SetWindDimensions(pushDirection, windMarginScaleY);
}

void JX_LogicVaccumore::ApplyObjectEffect(JX_Collision collision) {
    if (!collision.otherObject) return;
    collision.otherObject->Owner().SendUpwards(msg::KillIt, Dying::Sucked);
    // Only Idle reads this flag, and EnterAttack clears it. A body swallowed during an Attack
    // therefore starts another one after the return to Idle.
    haveToAttack = true;
}

LogicState JX_LogicVaccumore::UpdateState() {
    switch (currentState) {
        case Idle:
            if (!JX_GameWorldManager::Instance->IsFxPlaying(kSuckSound, GetFxGameObject())) PlayFx(kSuckSound);
            CheckBurning();
            return isDead ? Die : haveToAttack ? Attack : Idle;
        case Attack: CheckBurning(); return isDead ? Die : WhenClipEnds(Idle);
        case Die: return UpdateDie();
        default: return currentState;
    }
}

// The wind must fade out and the clip must end before the creature is switched off. At the default
// 4 per second, a full alpha of 1 is gone in a quarter of a second.
LogicState JX_LogicVaccumore::UpdateDie() {
    SetSuckingTriggerAlpha(
        engine::MoveTowards(currentTriggerAlpha, 0, suckingTriggerDissapearSpeed * engine::DeltaTime()));
    return currentTriggerAlpha == 0 ? WhenClipEnds(Disactivated) : Die;
}

void JX_LogicVaccumore::ChangeState(LogicState state) {
    switch (state) {
        case Idle:
            suckingTrigger->SetSuckingActive(true);
            sprite->SetAnimation("Suck");
            sprite->SetRandomFrame();
            break;
        case Attack: EnterAttack(); break;
        case Die: EnterDie(); break;
        case Disactivated:
            StopSucking();
            SetSuckingTriggerAlpha(0);
            sprite->Disable();
            break;
        default: break;
    }
    JX_Logic::ChangeState(state);
}

void JX_LogicVaccumore::EnterAttack() {
    haveToAttack = false;
    suckingTrigger->SetSuckingActive(true);
    StopFx(kSuckSound);
    PlayFx("Vaccumore_eats");
    sprite->SetAnimation("Eat");
}

void JX_LogicVaccumore::EnterDie() {
    StopSucking();
    StopFx(kSuckSound);
    PlayFx("Vaccumore_splat");
    sprite->SetAnimation("Die");
    UnattachFireParticle(false);
}

// The bodies are released first, while the zone can still list those inside it. Both Die and
// Disactivated call this; the second call takes no pull away again, because Release does nothing
// once sucking is off.
void JX_LogicVaccumore::StopSucking() {
    suckingTrigger->SetSuckingActive(false);
    suckingTriggerPhysics->Disable();
    physicsComponent->Disable();
}

void JX_LogicVaccumore::SetSuckingTriggerAlpha(float alpha) {
    currentTriggerAlpha = alpha;
    const auto wind = suckingTrigger->GetComponent<engine::Renderer>();
    wind->SetAlpha(alpha);
    wind->SetEnabled(alpha > 0);
}

void JX_LogicVaccumore::CheckBurning() {
    CatchFire(*physicsComponent) ? AttachFireParticle() : UnattachFireParticle(false);
}

// The row is built once and then reused: if the creature catches fire again, flames that have gone
// out or are playing their ending are restarted instead of created anew.
void JX_LogicVaccumore::AttachFireParticle() {
    if (fireParticleList.empty()) {
        for (int index = 0; index < numberOfFireParticles; ++index) CreateFlame(index);
    }
    for (const auto flame : fireParticleList) {
        if (!flame->IsActive() || flame->GetCurrentState() == PerformingAnimationEnd) flame->StartParticle();
    }
}

// Flames shrink away from the middle of the row. With five of them at size 25, before the random
// part, the middle one is 25 and the outer ones about 16.7, placed at 0 and 18 units to either
// side. The height depends on the size so that every foot rests on the same line, 20 below the
// centre. A single flame stands in the middle, which also avoids dividing by zero.
void JX_LogicVaccumore::CreateFlame(int index) {
    const int fromMiddle = std::abs(index - numberOfFireParticles / 2);
    const float size = (0.5f / (fromMiddle + 1) + 0.5f) * fireParticleSize + engine::RandomValue() * sizeVariation;
    const float place =
        numberOfFireParticles > 1 ? kFlameRowLength * (index / (numberOfFireParticles - 1.0f) - 0.5f) : 0;
    const float shift = place + xPositionVariation * (0.5f - engine::RandomValue());
    const Vec3 position =
        Owner().TransformPoint({-shift, kFlameRise * size - kFlameRowDrop, JX_Physics::kParticleDepth});

    const auto flame = JX_GameWorldManager::Instance->InitParticle(ParticleType::Fire, ParticleAnchor::MiddleCenter,
                                                                   position, Owner().Rotation(), size);
    // Only the first flame keeps its sound, so the row doesn't play it several times over.
    if (index > 0) flame->StopAudio();
    fireParticleList.push_back(flame.As<JX_LogicParticleFire>());
}

// The first flame's state stands for the whole row. Without force, the first call starts the
// ending animation and keeps the list; a later call that finds the flame Disactivated lets the row
// go. Calls in between change nothing, so CheckBurning can repeat this every frame.
void JX_LogicVaccumore::UnattachFireParticle(bool force) {
    if (fireParticleList.empty()) return;
    const LogicState state = fireParticleList.front()->GetCurrentState();
    if (force || state == Disactivated) {
        for (const auto flame : std::exchange(fireParticleList, {})) flame->FinishParticle();
    } else if (state != PerformingAnimationEnd) {
        for (const auto flame : fireParticleList) flame->FinishParticlePerformingAnimation();
    }
}
