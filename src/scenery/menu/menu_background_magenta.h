/*
 * Declares a magenta menu layer that sparks at random, with the tunable timings and strengths
 * first and the running state of the spark cycle last.
 */
#pragma once

#include "scenery/backdrops/magenta_scrolling.h"
#include "scenery/menu/menu_background.h"

ENGINE_ENUM(ColorMode, Add, Subtract);

/// A layer of crawling blot, in which lightning flickers now and then.
class JX_MenuBackgroundMagenta : public MagentaScrolling<JX_MenuBackground> {
public:
    static void Describe(engine::Schema<JX_MenuBackgroundMagenta>& schema);

    void Reset() override;
    LogicState UpdateState() override;

private:
    MagentaSpeeds& Speeds() override { return speeds; }
    void UpdateSparking();
    void StartSpark();
    float SparkBrightness() const;
    void SetLightingColor(float addColorPerc);

    float sparkTime = 0.2f;  // seconds
    float sparkTimeVariance = 0.1f;
    // The dark gap between sparks lasts this long plus a random share of its variance.
    float nonSparkTime = 1;
    float nonSparkTimeVariance = 0.5f;
    float randomSparkAmount = 0.05f;
    float cyclicSparkAmount = 0.05f;
    float cyclicFadeInTimePerc = 0.2f;
    float resparkChance = 0.01f;  // each frame
    ColorMode maxColorMode = ColorMode::Add;
    Color colorBase{0, 0, 0};
    Color maxColor{0.3176f, 0, 0.6666f};

    MagentaSpeeds speeds{};
    bool sparking = false;
    // Seconds since the current spark or gap began. Both use it, so a change of phase must set it
    // to zero.
    float currentTime = 0;
    // Drawn by StartSpark and read only while sparking.
    float currentSparkTime = 0;
};
