/*
 * Turns the movement asked of the body into the Klimeth's states, animations and sounds, and eats
 * paint while it walks or turns. UpdateState first keeps the body on the floor, then lets death
 * override everything, then hands over to the update of the current state. Deaths and alerts
 * arrive from outside as flags that are acted on there, and ChangeState does the work of entering
 * a state. Standing still is the walk animation held paused, which is why isSpritePaused is kept
 * beside the sprite's own pause.
 */
#include "minigames/klimeth/logic_player_klimeth.h"

#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"
#include "framework/world/game_world_manager.h"
#include "minigames/mini_game_controller.h"
#include "terrain/paint/brush_manager.h"
#include "terrain/physics/physics_character.h"
#include "terrain/physics/physics_manager.h"

using enum LogicState;

namespace {

constexpr std::string_view kWalkSound = "Klimeth_walk";
constexpr float kFloorHalfWidth = 240;
constexpr int kRestingWalkFrame = 8;
constexpr int kPointsPerCrumb = 50;
constexpr float kCrumbHeight = 0.3f;  // of the eating zone, above its middle
// Every bite that finds paint pays the same, so bites keep a pace of their own rather than the display's: the pace of
// every fifth frame at sixty frames a second.
constexpr float kSecondsBetweenBites = 5.0f / 60;
// Sums of sixtieths of a second reach the pace a hair late.
constexpr float kBiteTolerance = 1e-4f;

}  // namespace

void JX_LogicPlayerKlimeth::Describe(engine::Schema<JX_LogicPlayerKlimeth>& schema) {
    using Self = JX_LogicPlayerKlimeth;
    schema.Extends<JX_LogicWithGraphicsDisplacementController>()
        .Field("removePaintQuadSizeX", &Self::removePaintQuadSizeX)
        .Field("removePaintQuadSizeY", &Self::removePaintQuadSizeY)
        .Field("removePaintQuadSizeDisplacement", &Self::removePaintQuadSizeDisplacement)
        .Field("zPositionRespawnWhenDeadParticles", &Self::zPositionRespawnWhenDeadParticles)
        .Field("numParticlesCreated", &Self::numParticlesCreated)
        .Field("totalTurnTimes", &Self::totalTurnTimes);
}

void JX_LogicPlayerKlimeth::Initialize() {
    JX_LogicWithGraphicsDisplacementController::Initialize();
    physicsComponent = GetComponentInChildren<JX_PhysicsCharacter>();
    sprite = GetComponentInChildren<JX_GraphicsSpriteWithMultipleAtlas>();
}

void JX_LogicPlayerKlimeth::Reset() {
    isDead = activateAlert = false;
    timeSinceBite = 0;
    JX_LogicWithGraphicsDisplacementController::Reset();
}

void JX_LogicPlayerKlimeth::Pause() {
    sprite->Pause();
    JX_Logic::Pause();
}

void JX_LogicPlayerKlimeth::Unpause() {
    // A Klimeth that was standing still before the pause must stay frozen, or it would walk on the
    // spot.
    if (!isSpritePaused) sprite->Unpause();
    JX_Logic::Unpause();
}

Ref<JX_Physics> JX_LogicPlayerKlimeth::GetBody() const {
    return physicsComponent;
}

// Half the body's width is taken off so that its side, not its middle, stops at the edge: a body
// 40 wide may reach 220.
float JX_LogicPlayerKlimeth::GetWalkLimit() const {
    return kFloorHalfWidth - physicsComponent->GetWidth() / 2;
}

void JX_LogicPlayerKlimeth::DoWalkMovement(MoveDirection direction, float speed) {
    // Multiplying by the direction lets one test serve both edges. With a limit of 220, a body at
    // -220 moving left gives 220 and is stopped, while moving right gives -220 and is let through.
    const bool isAtEdge = physicsComponent->GetPosition().x * MovementDirectionToFloat(direction) >= GetWalkLimit();
    physicsComponent->SetNextMovement(isAtEdge ? MoveDirection::Stop : direction, speed);
}

LogicState JX_LogicPlayerKlimeth::UpdateState() {
    timeSinceBite += engine::DeltaTime();
    // Its momentum would carry it out of the boxes' reach.
    physicsComponent->Owner().SetX(engine::Clamp(physicsComponent->GetPosition().x, -GetWalkLimit(), GetWalkLimit()));

    if (currentState == Die && sprite->IsAnimationDone()) sprite->Disable();
    if (isDead) return Die;
    switch (currentState) {
        case Idle: return UpdateIdle();
        case Walk: return UpdateWalk();
        case Turn: return UpdateTurn();
        case Alert: return UpdateAlert();
        case InitIdle: return Idle;
        default: return currentState;
    }
}

LogicState JX_LogicPlayerKlimeth::StateForMovement() const {
    // Tested before the attempt to move, so that a reversal plays the turn instead of going
    // straight on walking.
    if (physicsComponent->HasChangedDirection()) return Turn;
    return physicsComponent->HasTriedToMove() ? Walk : Idle;
}

LogicState JX_LogicPlayerKlimeth::UpdateIdle() {
    if (activateAlert) return Alert;
    // Entering Idle leaves the last animation running, so a step in progress plays on to frame 8
    // before the sprite freezes. Any other animation, such as the last turn of an alert, plays to
    // its end.
    const bool hasFeetDown = sprite->GetCurrentAnimation() == "Walk" && sprite->GetCurrentFrame() >= kRestingWalkFrame;
    if (hasFeetDown || sprite->IsAnimationDone()) StandStill();
    return StateForMovement();
}

LogicState JX_LogicPlayerKlimeth::UpdateWalk() {
    Bite();
    PlayWalkSound();
    return StateForMovement();
}

LogicState JX_LogicPlayerKlimeth::UpdateTurn() {
    Bite();
    PlayWalkSound();
    if (sprite->IsAnimationDone()) return physicsComponent->HasTriedToMove() ? Walk : Idle;
    // A second reversal during the turn starts the animation again towards the new side.
    if (physicsComponent->HasChangedDirection()) Animate("Turn", physicsComponent->isLookingRight);
    return Turn;
}

LogicState JX_LogicPlayerKlimeth::UpdateAlert() {
    PlayWalkSound();
    if (!sprite->IsAnimationDone()) return Alert;
    // ChangeState has already played the first turn, away from the body's direction. With a total
    // of 4, counts 1, 2 and 3 then play towards, away and towards, and count 4 ends the alert
    // facing the way the body does. An odd total would end it facing away.
    if (++turnTimes >= totalTurnTimes) return Idle;
    Animate("Turn", (turnTimes % 2 == 1) == physicsComponent->isLookingRight);
    return Alert;
}

void JX_LogicPlayerKlimeth::ChangeState(LogicState state) {
    switch (state) {
        // Nothing is animated here; UpdateIdle chooses the moment to stand still.
        case Idle: break;
        case InitIdle: StandStill(); break;
        case Walk:
        case Turn:
            StopFx(kWalkSound);
            PlayWalkSound();
            Animate(state == Walk ? "Walk" : "Turn", physicsComponent->isLookingRight);
            break;
        case Alert:
            Animate("Turn", !physicsComponent->isLookingRight);
            turnTimes = 0;
            // Lowers the flag, or UpdateIdle would start the alert again as soon as it ended.
            activateAlert = false;
            break;
        case Die:
            physicsComponent->ForceUnAttachAllParticles();
            physicsComponent->Disable();
            Animate("Die", physicsComponent->isLookingRight);
            StopFx(kWalkSound);
            PlayFx("Klimeth_dies");
            JX_MiniGameController::Instance->FinishMinigame();
            break;
        default: ReportUnknownState(state);
    }
    JX_Logic::ChangeState(state);
}

void JX_LogicPlayerKlimeth::Animate(std::string_view animation, bool lookingRight) {
    sprite->SetAnimation(animation, lookingRight);
    sprite->Unpause();
    isSpritePaused = false;
}

void JX_LogicPlayerKlimeth::StandStill() {
    Animate("Walk", physicsComponent->isLookingRight);
    // Has to follow Animate, which unpauses the sprite and clears the flag.
    sprite->Pause();
    isSpritePaused = true;
    StopFx(kWalkSound);
}

void JX_LogicPlayerKlimeth::PlayWalkSound() {
    if (!JX_GameWorldManager::Instance->IsFxPlaying(kWalkSound, GetFxGameObject())) PlayFx(kWalkSound);
}

JX_Quad JX_LogicPlayerKlimeth::CalculateRemoveQuad(bool lookingRight) const {
    // Only x is mirrored: an offset of 30 to the right becomes -30 when it looks left, while
    // height and depth stay.
    const Vec3 offset = removePaintQuadSizeDisplacement * Vec3(lookingRight ? 1 : -1, 1, 1);
    return {physicsComponent->GetPosition() + offset, removePaintQuadSizeX, removePaintQuadSizeY};
}

// Bites at most once a step. Taking the interval off, rather than setting zero, carries the
// remainder over: a bite at 0.09 seconds leaves about 0.007 towards the next. Time also builds up
// at rest, so the first step of a walk can bite at once. A bite that finds no paint still uses up
// its interval.
void JX_LogicPlayerKlimeth::Bite() {
    if (timeSinceBite < kSecondsBetweenBites - kBiteTolerance || physicsComponent->IsSleeping()) return;
    timeSinceBite -= kSecondsBetweenBites;
    // After a rest the next bite keeps the pace from this one.
    if (timeSinceBite >= kSecondsBetweenBites) timeSinceBite = 0;
    const JX_Quad zone = CalculateRemoveQuad(physicsComponent->isLookingRight);
    const bool hasEaten = JX_PhysicsManager::Instance->RemovePaintingsInsideQuad(
        RemovePaintingsMode::GraphicsAndPhysics, zone, /*usePainting=*/false, /*brushSizeMargin=*/false,
        /*radiumToUseInsteadQuad=*/-1, this, /*createParticleWhenRemovingQuad=*/false);
    if (!hasEaten) return;
    SpitCrumbs(zone);
    // With three crumbs a bite pays 150 points, however much paint it removed.
    JX_MiniGameController::Instance->SetPuntuation(kPointsPerCrumb * numParticlesCreated);
}

void JX_LogicPlayerKlimeth::SpitCrumbs(const JX_Quad& zone) {
    const JX_BrushManager& brushes = *JX_BrushManager::Instance;
    for (int i = 0; i < numParticlesCreated; ++i) {
        const float size = brushes.brushParticleSize - engine::RandomValue() * brushes.brushParticlesSizeRandomization;
        // Spreads the crumbs from the left: in a zone 90 wide with crumbs of size 15 they lie 15,
        // 40 and 65 from its left bound. The size is drawn anew for each, so real gaps vary. With
        // no crumbs the loop never runs, so the division by their number is not reached.
        const Vec3 position(zone.leftBound + size + i * (zone.width - size) / numParticlesCreated,
                            zone.GetCenterPosition().y + kCrumbHeight * zone.height, zPositionRespawnWhenDeadParticles);
        JX_GameWorldManager::Instance->InitParticle(ParticleType::Paint, ParticleAnchor::MiddleCenter, position,
                                                    engine::Euler(0, 0, engine::RandomRange(0, 360)), size, "Black");
    }
}
