/*
 * Gives the walker its body, gait and senses: reset, walking in step with the clip, tests for
 * ledges and walls, contact with the Zezo, and the range in which it notices it. The state
 * functions call these helpers and make the decisions. Ledge flags are stored by UpdateIsAtBorder
 * and only read by CheckIfBorder, so the first must run before the second wherever a fresh answer
 * matters. Reset clears the flags, and LateReset completes those start states that depend on
 * facing or on the terrain.
 */
#include "enemies/walkers/logic_crawlaggar.h"

#include <algorithm>

#include "enemies/walkers/patrol.h"
#include "framework/camera/screen_manager.h"
#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "level/zezo/logic_zezo.h"
#include "terrain/ground/terrain.h"
#include "terrain/physics/physics_character.h"
#include "terrain/physics/physics_manager.h"

using enum LogicState;

void JX_LogicCrawlaggar::Describe(engine::Schema<JX_LogicCrawlaggar>& schema) {
    using Self = JX_LogicCrawlaggar;
    schema.Extends<JX_Logic>()
        .Field("chaseRangeFrontWhenChasing", &Self::chaseRangeFrontWhenChasing)
        .Field("chaseRangeFrontWhenWalking", &Self::chaseRangeFrontWhenWalking)
        .Field("chaseRangeBack", &Self::chaseRangeBack)
        .Field("chaseVisualHeightRange", &Self::chaseVisualHeightRange)
        .Field("walkSpeed", &Self::walkSpeed)
        .Field("chaseSpeed", &Self::chaseSpeed)
        .Field("minMovingWalkFrame", &Self::minMovingWalkFrame)
        .Field("maxMovingWalkFrame", &Self::maxMovingWalkFrame)
        .Field("framesToStartMoving", &Self::framesToStartMoving)
        .Field("timeUntilStopChasing", &Self::timeUntilStopChasing)
        .Field("zPosition", &Self::zPosition)
        .Field("stickedStartDirection", &Self::stickedStartDirection)
        .Field("respawnWhenDead", &Self::respawnWhenDead)
        .Field("numRespawnWhenDeadParticles", &Self::numRespawnWhenDeadParticles)
        .Field("respawnWhenDeadPositionVariationPerc", &Self::respawnWhenDeadPositionVariationPerc)
        .Field("sizePerc", &Self::sizePerc)
        .Field("sizeVariationPerc", &Self::sizeVariationPerc)
        .Field("zPositionRespawnWhenDeadParticles", &Self::zPositionRespawnWhenDeadParticles)
        .On(msg::LateReset, &Self::LateReset)
        .On(msg::Burning, &Self::Burning)
        .On(engine::Message<>{"ActivateDieState"}, &Self::ActivateDieState);
}

void JX_LogicCrawlaggar::Initialize() {
    physicsComponent = GetComponentInChildren<JX_PhysicsCharacter>();
    patrol = GetComponentInChildren<JX_Patrol>();
    sprite = GetComponentInChildren<JX_GraphicsSpriteWithMultipleAtlas>();
    // The picture follows the body, in depth too.
    physicsComponent->Owner().SetZ(zPosition);
    sprite->Owner().SetZ(zPosition);
    JX_LogicWithGraphicsDisplacementController::Initialize();
}

void JX_LogicCrawlaggar::Reset() {
    sprite->Enable();
    physicsComponent->Enable();
    StopFx("Crawlaggar_chase");
    // Clearing hasBeenChasing in the next line matters to a walker that starts in Idle: DecideWalk
    // sends it back there for as long as the flag is false.
    isDead = hasPlayedWalkFxThisCycle = isAtBorderLeft = isAtBorderRight = false;
    hadCrashedOrFoundBorderBeforeLosingTarget = hasBeenChasing = false;
    JX_LogicWithGraphicsDisplacementController::Reset();
    patrol->Reset();
    // Holds the walk back after a reset. With 2, UpdateLogic has the count at 0 after two updates,
    // and until then DoWalkMovement returns at once.
    currentFramesToStartMoving = framesToStartMoving;
    // DoWalkMovement times its steps by the frame number, so a random frame also shifts the gait.
    sprite->SetRandomFrame();
}

// A walker that starts in Chase has noticed no prey yet, so it charges the way it faces. A stuck
// one has its side marked before ChangeState enters the state again, because EnterStuck picks the
// clip from the sides that the body is stuck to.
void JX_LogicCrawlaggar::LateReset() {
    switch (initialState) {
        case Chase: chasingDirection = IsLookingRight() ? MoveDirection::Right : MoveDirection::Left; break;
        case StickedStartMorphed:
        case StickedStartUnmorphed:
        case StickedLoopMorphed:
        case StickedLoopUnmorphed:
            physicsComponent->CheckCollisionsWithTerrain();
            physicsComponent->SetSticked(stickedStartDirection, true);
            ChangeState(currentState);
            break;
        default: break;
    }
}

void JX_LogicCrawlaggar::Pause() {
    sprite->Pause();
    JX_Logic::Pause();
}

void JX_LogicCrawlaggar::Unpause() {
    sprite->Unpause();
    JX_Logic::Unpause();
}

void JX_LogicCrawlaggar::UpdateLogic() {
    JX_LogicWithGraphicsDisplacementController::UpdateLogic();
    if (currentFramesToStartMoving > 0) --currentFramesToStartMoving;
}

void JX_LogicCrawlaggar::KillIt(Dying wayToDie) {
    JX_Logic::KillIt(wayToDie);
    // Only a flag is raised here. The state functions find it through IsDue and choose the death
    // that suits the present form.
    isDead = true;
}

Vec3 JX_LogicCrawlaggar::GetPositionToCheckPhysicsRadium() const {
    return physicsComponent->GetPosition();
}

void JX_LogicCrawlaggar::Burning(float perc) {
    isBurning = perc > 0;
    // The body reports its first reset before this object is initialised.
    if (sprite) sprite->SetColor(JX_GameWorldManager::Instance->GetBurningColor(perc));
}

// The reset message goes out first, so the size and centre for the puffs are read after it. For a
// body 40 wide, a random value of 0.25 gives a scatter of 0.25, which a variation of 0.5 turns
// into 5 units to the right. With the default fractions each puff is 40 * 0.5 * 1.3 = 26 in size.
void JX_LogicCrawlaggar::Respawn() {
    JX_GameWorldManager::SendMessageReset(Owner());
    const Vec2 size(physicsComponent->GetWidth(), physicsComponent->GetHeight());
    for (int i = 0; i < numRespawnWhenDeadParticles; ++i) {
        const Vec2 scatter{0.5f - engine::RandomValue(), 0.5f - engine::RandomValue()};
        PuffBlackPaint(
            Vec2(physicsComponent->GetCenterPosition()) + scatter * respawnWhenDeadPositionVariationPerc * size,
            size.x * sizePerc * (1 + sizeVariationPerc));
    }
}

void JX_LogicCrawlaggar::KeepPlayingFx(std::string_view name) const {
    // Made to be called every frame: the sound starts again only when it is no longer playing, so
    // calls do not pile up.
    if (!JX_GameWorldManager::Instance->IsFxPlaying(name, GetFxGameObject())) PlayFx(name);
}

void JX_LogicCrawlaggar::Show(std::string_view clip) {
    sprite->SetAnimation(clip, IsLookingRight());
}

void JX_LogicCrawlaggar::ShowInverted(std::string_view clip) {
    sprite->SetAnimation(clip, !IsLookingRight());
}

void JX_LogicCrawlaggar::Vanish() {
    sprite->Disable();
    physicsComponent->Disable();
}

void JX_LogicCrawlaggar::PuffBlackPaint(Vec2 position, float size, float degrees) const {
    JX_GameWorldManager::Instance->InitParticle(ParticleType::Paint, ParticleAnchor::MiddleCenter,
                                                Vec3(position, zPositionRespawnWhenDeadParticles),
                                                engine::Euler({0, 0, degrees}), size, "Black");
}

bool JX_LogicCrawlaggar::IsLookingRight() const {
    return physicsComponent->isLookingRight;
}

void JX_LogicCrawlaggar::Move(MoveDirection direction, float speed) {
    physicsComponent->SetNextMovement(direction, speed);
}

void JX_LogicCrawlaggar::ForceChangeDirection() {
    // The turn is a request to move the other way at speed 0, which asks for the facing without
    // any push.
    ForceDirection(IsLookingRight() ? MoveDirection::Left : MoveDirection::Right);
}

void JX_LogicCrawlaggar::StopMovement() {
    // Withdrawing the request alone would leave the speed already gained, so that is zeroed too.
    physicsComponent->SetVelocityX(0);
    physicsComponent->SetNextMovement(MoveDirection::Stop);
}

void JX_LogicCrawlaggar::DoWalkMovement() {
    if (currentFramesToStartMoving > 0) return;

    const int frame = sprite->GetCurrentFrame();
    // Ground is covered only in part of the clip. With a range of 0 to 3, frame 3 moves at
    // walkSpeed, while frame 4 asks for the same direction at speed 0.
    const bool isStriding = frame >= minMovingWalkFrame && frame <= maxMovingWalkFrame;
    if (isStriding && !hasPlayedWalkFxThisCycle) PlayWalkFx();
    // Remembers the answer for the next call, so the step sound plays on entering the striding
    // frames and not on each of them.
    hasPlayedWalkFxThisCycle = isStriding;

    const Vec3 position = physicsComponent->GetPosition();
    Move(patrol->FGetDirectionFromPosition(position, IsLookingRight()), isStriding ? walkSpeed : 0);
    // The patrol gets a new node to suit the turn. Otherwise its old one could send the walker
    // straight back to the wall or ledge.
    if (CheckIfCrash() || CheckIfBorder()) {
        ForceChangeDirection();
        patrol->SetNodeWithCurrentDirection(position, IsLookingRight());
    }
}

void JX_LogicCrawlaggar::ResumePatrol() {
    // Reads the state being left, so it has to run before the base ChangeState. Passing between
    // ground and ice keeps the node it was heading for.
    if (currentState == Walk || currentState == IceWalkLoop) return;
    patrol->SetNodeWithCurrentDirection(physicsComponent->GetPosition(), IsLookingRight());
}

void JX_LogicCrawlaggar::UpdateIsAtBorder() {
    const JX_PhysicsCharacter& body = *physicsComponent;
    // Keeps its default values when the test below is skipped, so flags from an earlier place do
    // not linger.
    FloorHit floor;
    // Once it is over the edge there is no ledge left to stop at, whichever way it faces.
    if (body.CanUpdateTerrainStuff() && body.IsEnabled() && !body.JustStartedFallingButIsGrounded()) {
        const JX_Terrain& terrain = *body.GetCurrentTerrain();
        // Half the body in terrain pixels, cut to whole numbers: a width of 41 at a factor of 0.5
        // gives 20, then 10. The floor is probed that far ahead of the centre, under the leading
        // edge.
        const int halfWidth = static_cast<int>(body.GetWidth() * terrain.worldToTerrainPixelFactor.x) / 2;
        const glm::ivec2 pixel = body.GetCurrentTerrainPixel();
        floor = terrain.CheckFloor(pixel.x + (IsLookingRight() ? halfWidth : -halfWidth), pixel.y, pixel.y - 1,
                                   !body.IsOnAir(), {2 * body.GetWidth(), body.GetHeight()},
                                   JX_PhysicsManager::Instance->maxAngleHeight);
    }
    isAtBorderLeft = floor.isAtBorderLeft;
    isAtBorderRight = floor.isAtBorderRight;
}

bool JX_LogicCrawlaggar::CheckIfBorder() const {
    // Reads what UpdateIsAtBorder last stored and pairs each facing with the opposite flag:
    // looking right asks isAtBorderLeft.
    return IsLookingRight() ? isAtBorderLeft && physicsComponent->IsOnTerrain() : isAtBorderRight;
}

void JX_LogicCrawlaggar::StopIfBorder() {
    if (CheckIfBorder()) StopMovement();
}

std::optional<TerrainColor> JX_LogicCrawlaggar::CheckIfCrash() const {
    JX_PhysicsCharacter& body = *physicsComponent;
    // Contact counts as a crash only if the body tried to move and stayed on the same terrain this
    // frame. Below, a surface ahead that is within the climbable angle is taken for a slope. The
    // colour is returned because AfterCrash treats green walls differently.
    if (!body.HasTriedToMove() || body.HasChangedTerrainThisFrame()) return {};
    const Direction ahead = IsLookingRight() ? Direction::Right : Direction::Left;
    TerrainColor color = TerrainColor::Black;
    if (!body.IsConnectedToStatic(ahead, color) || body.IsCollisionWithLessthanMaxTerrainAngle(ahead)) return {};
    return color;
}

bool JX_LogicCrawlaggar::IsNudgedFromBehind() const {
    const JX_CollisionsInfo& contacts = physicsComponent->collisionInfo;
    // Looks at the side away from the facing, and accepts contact with any object, not just the
    // Zezo.
    return !(IsLookingRight() ? contacts.Left : contacts.Right).collisionsWithObjects.empty();
}

bool JX_LogicCrawlaggar::HasCollidedWithZezo() const {
    const auto zezo = JX_GameWorldManager::Instance->GetZezo();
    return zezo && physicsComponent->HasCollidedWithObject(zezo->GetZezoPhysics());
}

bool JX_LogicCrawlaggar::HasCollidedWithZezoFront() const {
    const bool isZezoToTheLeft = JX_GameWorldManager::Instance->GetZezoPosition().x < physicsComponent->GetPosition().x;
    // The Zezo is in front when the two values differ: to the left is true while looking right is
    // false. At an equal x it counts as being to the right.
    return isZezoToTheLeft != IsLookingRight() && HasCollidedWithZezo();
}

void JX_LogicCrawlaggar::KillZezo() {
    // Needs a Zezo in the world, so establish contact first; HasCollidedWithZezo is false when
    // there is none.
    JX_GameWorldManager::Instance->GetZezo()->Owner().SendUpwards(msg::KillIt, Dying::Normal);
}

void JX_LogicCrawlaggar::KillZezoIfCollided() const {
    if (HasCollidedWithZezo()) KillZezo();
}

void JX_LogicCrawlaggar::EnablePhysicsAndCheckPossibleCollisions() {
    physicsComponent->Enable();
    // The kill test below reads the body's contacts, so they have to be gathered for the newly
    // enabled body first.
    JX_PhysicsManager::Instance->CheckCollisionsForNewEnabledObject(physicsComponent);
    KillZezoIfCollided();
}

bool JX_LogicCrawlaggar::IsOnCurrentScreen() const {
    const auto screen = JX_ScreenManager::Instance->GetCurrentScreen();
    return screen && screen->quadWithAddedSides.IsPointInsideQuad(physicsComponent->GetPosition());
}

bool JX_LogicCrawlaggar::IsInChaseRange(Vec3 prey) const {
    if (physicsComponent->IsSleeping()) return false;
    // In the Void mode, or once in Chase, the current screen does not matter. Otherwise a walker
    // off that screen notices nothing, however near the prey is.
    const bool isAlert = JX_GameWorldManager::Instance->GetCameraMode() == CameraMode::CameraVoid ||
                         currentState == Chase || IsOnCurrentScreen();
    return isAlert && chaseRangeQuad.IsPointInsideQuad(prey, Vec2(physicsComponent->GetPosition()));
}

bool JX_LogicCrawlaggar::SeesZezo() const {
    return IsInChaseRange(JX_GameWorldManager::Instance->GetZezoPosition());
}

JX_Quad JX_LogicCrawlaggar::RangeQuad(float front, float back) const {
    // Moves the box's centre by half the difference. A front of 300 and a back of 100 give a
    // centre 100 ahead and a width of 400, so it reaches from 100 behind to 300 ahead.
    const float ahead = (front - back) / 2;
    return JX_Quad({IsLookingRight() ? ahead : -ahead, 0, 0}, front + back, chaseVisualHeightRange);
}

void JX_LogicCrawlaggar::RecalculateChaseRangeQuad(bool chasing) {
    // The facing is fixed in the box when it is built, so a turn calls for a new one.
    chaseRangeQuad = RangeQuad(chasing ? chaseRangeFrontWhenChasing : chaseRangeFrontWhenWalking, chaseRangeBack);
}

void JX_LogicCrawlaggar::UpdateLostTarget(bool zezoIsInChaseRange) {
    // Sight of the prey puts the time back to 0. With a limit of 0.5 and frames of 0.2 seconds it
    // goes 0.2, 0.4, 0.5, and HasLostTarget holds on the third.
    currentTimeSinceLostTarget =
        zezoIsInChaseRange ? 0 : std::min(currentTimeSinceLostTarget + engine::DeltaTime(), timeUntilStopChasing);
}
