#pragma once

#include "hud/elements/hud_element_textured.h"

struct JX_HudLightSparkElementParameters {
    float rotationSpeed = 0;  // degrees a second
    float baseScale = 0;
    float scalingTransitionSpeedShow = 0;  // scale a second
    float scalingTransitionSpeedHide = 0;
    float autoScalingSpeed = 0;
    float autoScalingAmount = 0;  // the throb, as a share of the scale
};

/// One layer of the light that marks a point: it grows from nothing, turns and throbs.
class JX_HudLightSparkElement : public JX_HudElementTextured {
public:
    void Reset() override;
    void OnLateUpdate() override;
    void SetScale() override;
    void Show() override;
    void Hide() override;
    void ForceHide() override;
    void ForceShow();

    void SetParameters(const JX_HudLightSparkElementParameters& value) { parameters = value; }
    using JX_HudElement::PlaceAt;

private:
    void Animate();

    JX_HudLightSparkElementParameters parameters;
    float currentRotation = 0;  // degrees
    float currentScale = 0;
    float targetScale = 0;
};
