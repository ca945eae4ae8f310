#pragma once

#include <array>

#include "framework/logic/logic.h"

namespace engine {
class Renderer;
}

/// The crawling substance of unpaintable ground: two textures that slide over each other at wandering speeds, and that
/// hurry once the player has tried to paint on it. All such layers share their speeds.
class JX_MagentaBackgroundMoving : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_MagentaBackgroundMoving>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;

private:
    void UpdateTextureOffset();
    Vec2 StartingSpeed() const;
    float Wandered(float speed) const;

    // Speeds are in periods per second.
    float initSpeed = 0.1f;
    float minSpeed = 0.05f;
    float maxSpeed = 100;
    float moveSpeedVariancePerc = 0.01f;
    float magentaSpeedFactor = 3;
    float magentaTransitionSpeed = 2;
    bool restrictMovementToNegX = false;
    float tiling1 = 6;
    float tiling2 = 8;
    float zPosition = -7;

    Ref<engine::Renderer> renderer;
    std::array<Vec2, 2> currentOffsets{};
    float currentMagentaFactor = 1;
};
