#pragma once

#include "framework/logic/logic.h"
#include "terrain/physics/move_direction.h"

class CustodissCreature;

/// Keeps the smashing game's pools of targets and friends, and walks those of the present round to and fro.
class JX_MiniGameCustodissObjectManager : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_MiniGameCustodissObjectManager>& schema);

    /// Fills the pools. A creature walks at the least speed plus a random share of the extra.
    void CreateCreatures(float minVelocity, float sumRandomVelocity);
    void Reset() override;

    /// Lets the next round's creatures loose.
    void UpdateRound();
    void UpdateManager();
    void ResetRound();
    /// Makes every creature jump. They stand still until the last has landed.
    void HacerSaltarObjetos();
    int GetTargetCount() const;

private:
    using Pool = std::vector<Ref<CustodissCreature>>;

    struct TObjectGen {
        Ref<CustodissCreature> creature;
        MoveDirection mDirection;
        float mTimerChangeDirection;  // seconds
        float mCurrentTimer = 0;
    };

    /// Each round, a creature keeps its direction for less long.
    void Release(Ref<CustodissCreature> creature, Vec3 home, float firstRoundSeconds, float randomSeconds);
    engine::Routine ResetSalto(Ref<CustodissCreature> lastToJump);

    engine::Template mTargetObjective;
    engine::Template mFriendObjetive;
    Vec3 mRespawnPositionTarget{500, -70, -5};
    Vec3 mRespawnPositionFriend{500, -70, -6.7f};
    float mMinVelocity = 0;
    float mSumRandomVelocity = 0;

    Pool mTargetList;
    Pool mFriendList;
    std::vector<TObjectGen> mObjectList;
    int mRound = 0;
    bool mJump = false;
};
