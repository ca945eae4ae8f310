#pragma once

#include "hud/curtain/hud_black_border.h"

/// Blurs one side of a wide screen, as far in as the neighbouring room shows there.
class JX_HudBlackBorderDistorsion : public JX_HudBlackBorder {
public:
    static void Describe(engine::Schema<JX_HudBlackBorderDistorsion>& schema);

    void ApplyHudElementEffects() override;

private:
    bool isReverse = false;  // the left side
    // Where the effect begins and is complete, as fractions of the side area.
    float transitionStart = 0;
    float transitionEnd = 1;
};
