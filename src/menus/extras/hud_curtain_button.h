#pragma once

#include "hud/elements/hud_button.h"
#include "menus/buttons/curtain_wait.h"

/// A button whose tap closes the curtain, and which acts once it is closed. Its click is heard even in a pause.
class HudCurtainButton : public JX_HudButton {
public:
    void Reset() override;
    void ApplyHudElementEffects() override;
    void OnUpdate() override;

protected:
    /// Begins the wait.
    virtual void OnTap() = 0;
    virtual void OnCurtainClosed() = 0;

    CurtainWait curtain;
};
