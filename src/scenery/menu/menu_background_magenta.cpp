/*
 * Adds flickering light to a scrolling magenta layer by writing one material colour.
 * UpdateSparking switches between dark gaps and short sparks on a single clock, and StartSpark
 * draws the length of a spark. Once the magenta has been painted on, a steady wave with noise
 * takes the place of both.
 */
#include "scenery/menu/menu_background_magenta.h"

using engine::RandomValue;

void JX_MenuBackgroundMagenta::Describe(engine::Schema<JX_MenuBackgroundMagenta>& schema) {
    using Self = JX_MenuBackgroundMagenta;
    schema.Extends<MagentaScrolling>()
        .Field("sparkTime", &Self::sparkTime)
        .Field("sparkTimeVariance", &Self::sparkTimeVariance)
        .Field("nonSparkTime", &Self::nonSparkTime)
        .Field("nonSparkTimeVariance", &Self::nonSparkTimeVariance)
        .Field("randomSparkAmount", &Self::randomSparkAmount)
        .Field("cyclicSparkAmount", &Self::cyclicSparkAmount)
        .Field("cyclicFadeInTimePerc", &Self::cyclicFadeInTimePerc)
        .Field("resparkChance", &Self::resparkChance)
        .Field("maxColorMode", &Self::maxColorMode)
        .Field("colorBase", &Self::colorBase)
        .Field("maxColor", &Self::maxColor);
}

void JX_MenuBackgroundMagenta::Reset() {
    MagentaScrolling::Reset();
    sparking = false;
    currentTime = 0;
}

LogicState JX_MenuBackgroundMagenta::UpdateState() {
    UpdateSparking();
    return MagentaScrolling::UpdateState();
}

void JX_MenuBackgroundMagenta::UpdateSparking() {
    currentTime += engine::DeltaTime();
    // Painting overrides the cycle but the clock runs on, so the next spark may be due as soon as
    // painting no longer counts.
    if (JX_BrushManager::Instance->HasPaintedOnMagenta()) {
        SetLightingColor(std::sin(engine::GameTime()) * cyclicSparkAmount + RandomValue() * randomSparkAmount);
    } else if (!sparking) {
        SetLightingColor(0);
        // The random part is drawn again each frame, so by default the gap ends somewhere between
        // 1 and 1.5 seconds, more often early.
        if (currentTime >= nonSparkTime + RandomValue() * nonSparkTimeVariance) StartSpark();
    } else {
        SetLightingColor(SparkBrightness());
        // A spark may start over before it ends. The chance is per frame: over 12 frames, 0.01
        // adds up to about 11 percent.
        if (RandomValue() < resparkChance) {
            StartSpark();
        } else if (currentTime >= currentSparkTime) {
            sparking = false;
            // The dark gap is timed from here.
            currentTime = 0;
            SetLightingColor(0);
        }
    }
}

void JX_MenuBackgroundMagenta::StartSpark() {
    sparking = true;
    currentTime = 0;
    currentSparkTime = sparkTime + RandomValue() * sparkTimeVariance;
}

float JX_MenuBackgroundMagenta::SparkBrightness() const {
    // Falls from 1 to 0 over the spark. The test avoids dividing by a length of zero.
    const float left = currentSparkTime > 0 ? std::abs(currentSparkTime - currentTime) / currentSparkTime : 1;
    const float fadeInLeft = currentSparkTime * cyclicFadeInTimePerc - currentTime;
    // With cyclicFadeInTimePerc at 0, fadeInLeft can't be positive, so that division isn't
    // reached.
    const float cycle = fadeInLeft > 0 ? currentSparkTime * fadeInLeft / cyclicFadeInTimePerc : 1 - left;
    // Halfway through a 0.2 second spark, left and cycle are both 0.5, which gives 0.0125 plus up
    // to 0.025 of noise.
    return left * (cyclicSparkAmount * cycle + RandomValue() * randomSparkAmount);
}

void JX_MenuBackgroundMagenta::SetLightingColor(float addColorPerc) {
    // Subtract darkens by the same amount that Add brightens, and 0 gives plain colorBase.
    const float amount = maxColorMode == ColorMode::Add ? addColorPerc : -addColorPerc;
    Material().SetColor("_BackgroundAddColor", {colorBase.r + maxColor.r * amount, colorBase.g + maxColor.g * amount,
                                                colorBase.b + maxColor.b * amount});
}
