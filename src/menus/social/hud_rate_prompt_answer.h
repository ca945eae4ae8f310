#pragma once

#include <string>

#include "hud/elements/hud_button_with_text.h"

/// Closes the rating prompt and, if it has an address, opens that.
class HudRatePromptAnswer : public JX_HudButtonWithText {
public:
    static void Describe(engine::Schema<HudRatePromptAnswer>& schema);

    void ApplyHudElementEffects() override;

private:
    std::string link;
};
