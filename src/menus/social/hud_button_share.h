#pragma once

#include "hud/elements/hud_button.h"

/// Folds the buttons of the maker's pages out and in.
class JX_HudButtonShare : public JX_HudButton {
public:
    void Reset() override;
    void ApplyHudElementEffects() override;

private:
    bool mPulsado = false;  // they are out
};
