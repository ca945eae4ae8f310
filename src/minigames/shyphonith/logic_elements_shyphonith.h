#pragma once

#include "framework/logic/logic.h"

namespace engine {
class Renderer;
}
class JX_HudElement;
class JX_LogicTrophyAnimation;
class JX_PhyBoxShyphonith;

/// Something that is thrown up to be shot: it waits in its pool, flies, and crashes at a touch or falls out of sight.
class JX_LogicElementsShyphonith : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_LogicElementsShyphonith>& schema);

    void OnCreate() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

    /// Launches it.
    void EnablePhysics(Vec3 position, float speed, float degrees, float gravity, float timeFactor);
    /// Returns it to its pool.
    void DisablePhysics();
    bool IsDrawn() const;
    /// Only the first crash of a flight counts.
    void Crash(bool isShot, bool hasEffect);

protected:
    /// What is seen when the player hits it.
    virtual void OnShot() {}
    virtual void TakeEffect() = 0;
    virtual void OnLost() {}
    void FlashAnimation(Color color);

private:
    void Fly();
    void Withdraw();
    void LateReset();

    Ref<engine::Renderer> picture;
    Ref<JX_PhyBoxShyphonith> physics;
    Ref<JX_HudElement> hudElement;
    Ref<JX_LogicTrophyAnimation> mExplosion;
    bool mCanUpdatePhy = false;
    bool mCrash = false;
};

/// Worth points; costs a life and the multiplier if it falls.
class JX_LogicBoxShyphonith : public JX_LogicElementsShyphonith {
public:
    static constexpr int kPoints = 50;

private:
    void OnShot() override;
    void TakeEffect() override;
    void OnLost() override;
};

/// Doubles the multiplier.
class JX_LogicBonusShyphonith : public JX_LogicElementsShyphonith {
    void OnShot() override;
    void TakeEffect() override;
};

/// Crashes all that is in the air.
class JX_LogicBombaShyphonith : public JX_LogicElementsShyphonith {
    void TakeEffect() override;
};
