#pragma once

#include <string>

#include "hud/elements/hud_text.h"

/// A text that reads a figure off its minigame, when it joins the HUD and whenever it is asked to.
class HudCounter : public JX_HudText {
public:
    void UpdateText() final {
        if (doNotLoadText || !textMesh) return;
        SetText(Reading());
        MeasureText();
    }

protected:
    virtual std::string Reading() const = 0;

    /// The whole seconds, or nothing when they are not from 0 to `most`.
    static std::string Countdown(float seconds, int most) {
        const auto whole = static_cast<int>(seconds);
        return whole >= 0 && whole <= most ? std::to_string(whole) : "";
    }
};
