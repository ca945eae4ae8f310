#pragma once

#include "engine/graphics/assets.h"
#include "scenery/breathing.h"
#include "scenery/signs/text_display.h"

/// A sign whose words soak into the page through a drifting pattern, and breathe while they show.
class JX_TextDisplayWithEffects : public JX_TextDisplay {
public:
    static void Describe(engine::Schema<JX_TextDisplayWithEffects>& schema);

    void Initialize() override;
    void Reset() override;

private:
    const std::string& SetText() override;
    void UpdateFontMaterial() override;
    void UpdateEffects() override;
    /// Makes the text grow about its centre, whatever its anchor.
    void UpdatePositionDueToAnchorScaling(float percScaling);
    /// A sign near a level's edge would be cut at the screen's, so its words move in until they lie inside the room
    /// that holds the sign, which every window shows whole.
    void KeepInsideRoom();

    engine::MaterialPtr textMaterial;
    float offsetDisplacementSpeedIdle = 0.5f;  // periods per second
    float offsetDisplacementSpeedAppearing = 0.5f;
    float maxBlendingFactor = 0.8f;
    float textDisplayZ = -5.6f;
    bool scaling = true;
    float scalingSpeed = 1;
    float relativeScaling = 0.05f;

    Breathing breathing;
    float currentOffset = 0;
    Vec3 initialScale{1};
    Vec3 initialPosition{};
    Vec3 restingPosition{};  // the initial position, moved into the room
    Vec2 meshDimensions{};
};
