#pragma once

#include "framework/logic/logic.h"

class JX_GraphicsSprite;
class JX_PhysicsFlyingCharacter;
class JX_RandomMove;
struct JX_Collision;

/// A Fillior's hatchling. It hovers over the nest until the Zezo lingers in sight, then dives sting first in a straight
/// line and bursts, killing whatever it touches.
class JX_LogicMandakkar : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_LogicMandakkar>& schema);

    void Initialize() override;
    void Reset() override;
    void KillIt(Dying wayToDie) override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

    /// Hatches it where it is. It leaves `Disactivated` with its next step.
    void Enable();
    void Disable() { ChangeState(LogicState::Disactivated); }
    bool IsRecentCreated() const { return recentEnabled; }
    void SetTargetPositionAfterSpawn(Vec3 position) { positionAfterSpawn = position; }
    /// Skips the flight to the hovering point.
    void ForceReachPosition() { forceReachPosition = true; }
    void ActivateDieState() { isDead = true; }

private:
    void ApplyObjectEffect(JX_Collision collision);

    LogicState UpdateSpawn();
    LogicState UpdatePatrolling();
    LogicState UpdateAttack();
    void EnterSpawn();
    void EnterReachedPosition();
    void EnterAttack();
    void EnterCrash();

    void Move(Vec2 direction, float speed);
    void CalculateMoveToPositionSpeed();
    Vec2 CalculateMoveDirKamikazed() const;
    /// True on arrival.
    bool MoveToPositionAfterSpawn();
    bool IsInSawRange(Vec3 prey) const;
    bool IsInView() const;
    bool HasCollided() const;
    /// Turns its sting to the floor or roof that it has touched.
    void RotateByDirection();

    float chaseRangeFront = 50;
    float chaseRangeBack = 50;
    float chaseVisualHeightRange = 50;
    // Speeds are in tens of units per second.
    float moveToPositionSpeedBase = 80;
    float moveToPositionSpeedVariancePerc = 0.25f;
    float kamikazedSpeed = 40;
    float patrollingSpeed = 1;
    float moveToPositionMargin = 0;  // a shorter flight is skipped
    float timeToAttack = 0.5f;       // seconds that the Zezo must stay in sight
    float timeToDie = 3;             // seconds that a dive lasts
    float zPosition = -5.85f;

    Ref<JX_PhysicsFlyingCharacter> physicsComponent;
    Ref<JX_GraphicsSprite> sprite;
    Ref<JX_RandomMove> randomMove;
    Vec2 spawnPosition{};
    Vec2 positionAfterSpawn{};
    Vec2 kamikazedDir{};
    float moveToPositionSpeed = 0;
    float currentTimeToAttack = 0;
    float timeToDieNow = 0;
    bool forceReachPosition = false;
    bool recentEnabled = true;
    bool isDead = false;
};
