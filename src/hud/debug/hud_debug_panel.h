#pragma once

#include "hud/elements/hud_button.h"

/// A tester's button that ends the level as if the Zezo had reached its exit.
class JX_HudDebugPanel : public JX_HudButton {
public:
    void ApplyHudElementEffects() override;
};
