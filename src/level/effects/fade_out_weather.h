#pragma once

#include "framework/logic/logic_zezo_trigger.h"

class AnimatedUV;
class JX_LightningBolt;

/// Brings weather while the Zezo is inside and clears it outside, or with `fadeOut` the reverse.
class JX_FadeOutWeather : public JX_LogicZezoTrigger {
public:
    static void Describe(engine::Schema<JX_FadeOutWeather>& schema);

    void Initialize() override;
    void SaveState() override;
    void OnUpdateActivated() override;
    void OnUpdateDisactivated() override;

private:
    void LateReset() { SetAlpha(resetAlpha); }
    float AlphaFor(bool isZezoInside) const { return isZezoInside == fadeOut ? 0.0f : 1.0f; }
    void FadeTo(float alpha);
    void SetAlpha(float alpha);

    std::vector<Ref<AnimatedUV>> fogsToFade;
    Ref<JX_LightningBolt> lightingbolt;
    bool fadeOut = false;
    float fadeOutSpeed = 1;  // alpha per second

    float currentAlpha = 1;
    float resetAlpha = 1;
};
