#pragma once

#include "scenery/cutscenes/screens/cut_scene_screen.h"

/// A screen that drifts round in a loop, which is wider the farther it stands from the origin.
class JX_CutSceneScreenFlower : public JX_CutSceneScreen {
public:
    static void Describe(engine::Schema<JX_CutSceneScreenFlower>& schema);

    void Reset() override;
    void OnUpdate() override;

private:
    float rotationSpeed = 1;      // radians a second
    float radiumFactor = 0.006f;  // of its distance, in a sixtieth of a second
    float currentAngle = 0;
};
