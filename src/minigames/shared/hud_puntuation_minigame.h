#pragma once

#include "hud/elements/hud_text.h"

/// Shows the score of the running minigame.
class JX_HudPuntuationMinigame : public JX_HudText {
public:
    void UpdateText() override;

    /// Written before the number.
    void SetTextPre(std::string text) { mText = std::move(text); }

private:
    std::string mText;
};
