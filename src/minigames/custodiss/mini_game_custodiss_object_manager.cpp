/*
 * Runs the creatures of each round from two pools filled once by CreateCreatures, which has to
 * come before the first UpdateRound. UpdateRound releases creatures from the front of each pool
 * into mObjectList, UpdateManager steers that list step by step, and ResetRound resets those
 * creatures and empties the list while the pools stay for the next round. HacerSaltarObjetos holds
 * the steering back through mJump until a routine sees the jump end.
 */
#include "minigames/custodiss/mini_game_custodiss_object_manager.h"

#include "framework/world/game_world_manager.h"
#include "minigames/custodiss/custodiss_creature.h"
#include "terrain/physics/physics_character.h"

namespace {

constexpr int kPoolSize = 10;
constexpr float kLeftmostStart = -220;
constexpr float kRightmostStart = 240;
constexpr float kTurningPoint = 200;  // from the middle
constexpr float kTurnChance = 0.7f;
constexpr float kTakeOffSeconds = 0.1f;

std::vector<Ref<CustodissCreature>> CreatePool(const engine::Template& kind, Vec3 position) {
    std::vector<Ref<CustodissCreature>> pool;
    while (pool.size() < kPoolSize) {
        pool.push_back(
            JX_GameWorldManager::Instance->CreateGameObject(kind, position)->GetComponent<CustodissCreature>());
    }
    return pool;
}

}  // namespace

void JX_MiniGameCustodissObjectManager::Describe(engine::Schema<JX_MiniGameCustodissObjectManager>& schema) {
    using Self = JX_MiniGameCustodissObjectManager;
    schema.Extends<JX_Logic>()
        .Required("mTargetObjective", &Self::mTargetObjective)
        .Required("mFriendObjetive", &Self::mFriendObjetive)
        .Field("mRespawnPositionTarget", &Self::mRespawnPositionTarget)
        .Field("mRespawnPositionFriend", &Self::mRespawnPositionFriend);
}

void JX_MiniGameCustodissObjectManager::CreateCreatures(float minVelocity, float sumRandomVelocity) {
    mMinVelocity = minVelocity;
    mSumRandomVelocity = sumRandomVelocity;
    mTargetList = CreatePool(mTargetObjective, mRespawnPositionTarget);
    mFriendList = CreatePool(mFriendObjetive, mRespawnPositionFriend);
}

// Stopping the routines also stops a pending ResetSalto, so mJump has to be cleared here or the
// creatures would never walk again. The pools are kept.
void JX_MiniGameCustodissObjectManager::Reset() {
    JX_Logic::Reset();
    StopAllRoutines();
    mObjectList.clear();
    mJump = false;
    mRound = 0;
}

int JX_MiniGameCustodissObjectManager::GetTargetCount() const {
    return std::min(mRound, kPoolSize);
}

// The count goes up first, so Release never divides by a round of zero. Round 5 lets loose 5
// targets and 5 / 2 = 2 friends; the first friend comes in round 2, and targets stop growing at
// round 10. Entries are appended, so ResetRound must have emptied the list.
void JX_MiniGameCustodissObjectManager::UpdateRound() {
    ++mRound;
    for (int i = 0; i < GetTargetCount(); ++i) Release(mTargetList[i], mRespawnPositionTarget, 10, 6);
    for (int i = 0; i < std::min(mRound / 2, kPoolSize); ++i) Release(mFriendList[i], mRespawnPositionFriend, 6, 3);
}

void JX_MiniGameCustodissObjectManager::Release(Ref<CustodissCreature> creature, Vec3 home, float firstRoundSeconds,
                                                float randomSeconds) {
    JX_PhysicsCharacter& body = creature->Body();
    creature->SetPresent(true);
    body.SetIgnoreObjectsCollisions(true);
    body.SetPositionWithoutDetectingCollisions({engine::RandomRange(kLeftmostStart, kRightmostStart), home.y, home.z});
    const MoveDirection direction = engine::RandomValue() < 0.5f ? MoveDirection::Right : MoveDirection::Left;
    body.maxVelocityDefault.x = mMinVelocity + engine::RandomValue() * mSumRandomVelocity;
    body.SetNextMovement(direction);
    // For a target this gives 10 to 16 seconds in round 1 and 2 to 8 seconds in round 5, so only
    // the fixed part shrinks.
    const float patience = firstRoundSeconds / static_cast<float>(mRound) + engine::RandomValue() * randomSeconds;
    mObjectList.push_back({creature, direction, patience});
}

void JX_MiniGameCustodissObjectManager::UpdateManager() {
    if (mJump) return;
    for (TObjectGen& walker : mObjectList) {
        if (!walker.creature->IsPresent()) continue;
        // The timer starts again whether or not the draw turns the creature, so one that keeps its
        // direction waits out its whole patience once more.
        if (walker.mCurrentTimer > walker.mTimerChangeDirection) {
            walker.mCurrentTimer = 0;
            if (engine::RandomValue() < kTurnChance) {
                walker.mDirection =
                    walker.mDirection == MoveDirection::Right ? MoveDirection::Left : MoveDirection::Right;
            }
        } else {
            walker.mCurrentTimer += engine::DeltaTime();
        }
        const float x = walker.creature->Body().GetPosition().x;
        // Comes after the random turn and overrides it, so a creature beyond 200 on either side
        // always heads inwards. This also brings in those released at up to -220 or 240.
        if (std::abs(x) > kTurningPoint) walker.mDirection = x < 0 ? MoveDirection::Right : MoveDirection::Left;
        walker.creature->Body().SetNextMovement(walker.mDirection);
    }
}

void JX_MiniGameCustodissObjectManager::ResetRound() {
    for (const TObjectGen& walker : mObjectList) {
        walker.creature->Reset();
        walker.creature->Body().Reset();
    }
    mObjectList.clear();
}

void JX_MiniGameCustodissObjectManager::HacerSaltarObjetos() {
    // A slam during a jump changes nothing, so only one ResetSalto runs at a time.
    if (std::exchange(mJump, true)) return;
    // Stays empty when no creature is present; the jump then ends after the take-off delay alone.
    Ref<CustodissCreature> lastToJump;
    for (const TObjectGen& walker : mObjectList) {
        if (!walker.creature->IsPresent()) continue;
        walker.creature->Jump();
        lastToJump = walker.creature;
    }
    StartRoutine(ResetSalto(lastToJump));
}

engine::Routine JX_MiniGameCustodissObjectManager::ResetSalto(Ref<CustodissCreature> lastToJump) {
    // A body may still count as grounded just after the jump is asked for, which would end the
    // wait at once.
    co_await engine::Seconds(kTakeOffSeconds);
    // One that was smashed as it took off never lands.
    while (lastToJump && lastToJump->IsPresent() && !lastToJump->Body().IsGrounded()) co_await engine::NextFrame();
    mJump = false;
}
