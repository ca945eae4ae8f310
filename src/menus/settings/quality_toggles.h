#pragma once

#include "menus/settings/hud_on_off_toggle.h"

/// Switches between the window and the whole screen.
class JX_Fullscreen : public JX_HudOnOffToggle {
private:
    bool ResetIsOn() const override;
    void SetOn() override;
    void SetOff() override;
};

// The game has a single level of quality, so the other switches change only their own look.

class HudToggleThatStartsOff : public JX_HudOnOffToggle {
private:
    bool ResetIsOn() const override { return false; }
};

class JX_HDSettings : public HudToggleThatStartsOff {};
class JX_VSyncSettings : public HudToggleThatStartsOff {};
class JX_HudRenderToTexturePaintings : public HudToggleThatStartsOff {};
class JX_AutoQualitySettings : public JX_HudOnOffToggle {};
