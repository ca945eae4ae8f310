#pragma once

#include "hud/elements/hud_button.h"

class JX_GraphicsSprite;

/// One control scheme, chosen as soon as it is pressed. A sprite among its children shows it; its mesh only gives
/// its size.
class JX_HudButtonSelectControls : public JX_HudButton {
public:
    static void Describe(engine::Schema<JX_HudButtonSelectControls>& schema);

    void Initialize() override;
    void OnRemovedFromHudManager() override { Hide(); }
    void Reset() override;
    void ApplyHudElementEffects() override;
    void Show() override;
    void Hide() override;
    void SetTouched(bool touched) override;

private:
    bool IsChosen() const;

    HudMode hudMode = HudMode::TwoFingers;
    Ref<JX_GraphicsSprite> spriteOverButton;
};
