#pragma once

#include "framework/logic/logic.h"

namespace engine {
class Renderer;
}
class JX_ColorChecker;
class JX_GraphicsSprite;

/// A swarm of fireflies in a patch of darkness. Red paint sets them alight, which lifts the darkness for as long as the
/// paint is there.
class JX_FireflyLight : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_FireflyLight>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

private:
    void UpdateDarkness(bool isBurning);
    void UpdateColor(bool isBurning);

    Ref<engine::Renderer> alphaFade;
    float fadeSpeed = 1;         // alpha per second
    float changeColorSpeed = 1;  // per channel and second
    Color activatedColorMax1{1, 0, 0};
    Color activatedColorMin1{1, 235 / 255.0f, 4 / 255.0f};
    Color disactivatedColor1 = engine::kWhite;

    Ref<JX_ColorChecker> colorChecker;
    Ref<JX_GraphicsSprite> fliesSprite;
    float currentAlpha = 0;
    float mAlphaTorchEffect = 0;    // the flicker's last alpha
    float mCounterTorchEffect = 0;  // the flicker's phase, in radians
    Color currentColor, targetColor;
};
