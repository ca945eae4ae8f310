#pragma once

#include "framework/logic/logic.h"

class JX_GraphicsSprite;

/// A burst of light that shows once each time it is asked for, even while the game is paused.
class JX_LogicTrophyAnimation : public JX_Logic {
public:
    void OnCreate() override;
    void Pause() override {}
    void Unpause() override {}
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

    void Flash() { mFlash = true; }
    void CancelFlash() { ChangeState(LogicState::Idle); }
    bool GetAnimationDone() const;
    /// Steps it while the world does not.
    void UpdateOutside() { UpdateLogic(); }

private:
    Ref<JX_GraphicsSprite> sprite;
    bool mFlash = false;
};
