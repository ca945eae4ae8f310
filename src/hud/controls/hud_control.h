#pragma once

#include "hud/elements/hud_hide_by_alpha.h"

/// An in-game control: it looks pressed while it is held, and dims while the player paints.
class HudControl : public JX_HudHideByAlpha {
public:
    static void Describe(engine::Schema<HudControl>& schema);

    void Initialize() override;
    void ApplyHudElementEffects() override { SetFoil(isElementActivated()); }

protected:
    /// Lifts the control from the bottom edge, and lets its hit area still reach as far down.
    void Raise(float distance);

    HudMesh normalMesh;
    HudMesh foilMesh;

private:
    void SetFoil(bool foil);

    bool isFoil = false;
};
