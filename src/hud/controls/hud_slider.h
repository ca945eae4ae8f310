#pragma once

#include "hud/controls/hud_control.h"
#include "terrain/physics/move_direction.h"

/// Walks the Zezo toward the half that is pressed. A finger that stays down turns it round by sliding back.
class JX_HudSlider : public HudControl {
public:
    static inline Ref<JX_HudSlider> Instance;

    static void Describe(engine::Schema<JX_HudSlider>& schema);

    void OnCreate() override { Instance = this; }
    void Initialize() override;
    void ApplyHudElementEffects() override;

private:
    void FitToTablet();
    MoveDirection Steer();

    MoveDirection lastMovingDirection = MoveDirection::Left;
    float displacementInitClickPositionX = 0;  // where that direction began
    float changeDirectionEdge = 0.3f;          // of the slider's width
    HudMesh normalMeshIpad;
    HudMesh foilMeshIpad;
    float iPadPositionYDisplacement = 20;
};
