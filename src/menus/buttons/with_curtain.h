#pragma once

#include "framework/world/game_world_manager.h"
#include "menus/buttons/curtain_wait.h"

/// Makes a button or a text close the curtain when tapped, and act once it is closed. Its click is heard even in a
/// pause.
template <class Base>
class WithCurtain : public Base {
public:
    void Reset() override {
        Base::Reset();
        JX_GameWorldManager::Instance->PreventFxFromPausing(this->soundOnPressed, this->Owner());
        curtain.Cancel();
    }

    void ApplyHudElementEffects() override {
        Base::ApplyHudElementEffects();
        if (this->isElementPressUpAndFingerReleased() && !curtain.IsWaiting()) OnTap();
    }

    void OnUpdate() override {
        if (curtain.JustEnded()) OnCurtainClosed();
    }

protected:
    /// Begins the wait, unless there is nothing to wait for.
    virtual void OnTap() = 0;
    virtual void OnCurtainClosed() = 0;

    CurtainWait curtain;
};
