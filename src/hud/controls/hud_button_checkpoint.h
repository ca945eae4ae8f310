#pragma once

#include "hud/elements/hud_button.h"

/// A button that fades in when shown, and faster once a finger is on it.
class JX_HudButtonCheckpoint : public JX_HudButton {
public:
    static void Describe(engine::Schema<JX_HudButtonCheckpoint>& schema);

    void Reset() override;
    void ApplyHudElementEffects() override;
    void OnLateUpdate() override;
    void Show() override;
    void Hide() override { isHiding = true; }
    void ForceHide() override;

    bool IsOpaque() const { return !hidden && currentAlpha >= 1; }

private:
    void SetAlpha(float alpha);

    float currentAlpha = 0;
    float apparitionSpeed = 1;  // alpha a second
    float apparitionSpeedWhenPressed = 5;
    float disapparitionSpeed = 5;
    float currentApparitionSpeed = 0;
    bool isHiding = false;
};
