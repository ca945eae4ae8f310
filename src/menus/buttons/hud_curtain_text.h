#pragma once

#include "hud/elements/hud_text.h"
#include "menus/buttons/curtain_wait.h"

/// A text whose tap closes the curtain, and which acts once it is closed. Its click is heard even in a pause.
class HudCurtainText : public JX_HudText {
public:
    void Reset() override;
    void ApplyHudElementEffects() override;
    void OnUpdate() override;

protected:
    /// Begins the wait, unless there is nothing to wait for.
    virtual void OnTap() = 0;
    virtual void OnCurtainClosed() = 0;

    CurtainWait curtain;
};
