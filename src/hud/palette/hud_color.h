#pragma once

#include <optional>

#include "hud/elements/hud_element_textured.h"
#include "hud/palette/auto_scaling.h"
#include "terrain/terrain_color.h"

/// One ink's ball on the open palette, which makes it grow and shrink.
class JX_HudColor : public JX_HudElementTextured {
public:
    static void Describe(engine::Schema<JX_HudColor>& schema);

    void Reset() override;
    void OnUpdate() override;
    void Enable() override;
    void Disable() override;

    void ForceScale(float scale);
    void SetTargetScale(float scale);
    bool HasFinishedChangingScale() const { return currentScale == targetScale; }
    void SetAutoScaling(float factor, float speed);
    void DisableAutoScaling() { autoScaling.reset(); }

    TerrainColor color = TerrainColor::Black;

private:
    void UpdateScale();

    float currentScale = 0;
    float targetScale = 0;
    float waitTime = 0;  // seconds before the scale starts to change
    float elapsedTime = 0;
    std::optional<AutoScaling> autoScaling;
};
