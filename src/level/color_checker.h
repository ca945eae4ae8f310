#pragma once

#include "framework/logic/logic.h"
#include "framework/quad.h"

class JX_Terrain;

/// A fixed zone that tells whether the ground in it holds enough of one colour. It only looks while asked to, and then
/// every few frames, so its answer lags the paint a little.
class JX_ColorChecker : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_ColorChecker>& schema);

    void Initialize() override;
    void Reset() override;
    /// Finds the zone afresh, around where the object now is.
    void LateReset();
    LogicState UpdateState() override;
    Vec3 GetPositionToCheckPhysicsRadium() const override { return checkPaintingQuad.GetCenterPosition(); }

    /// Exchanges the zone's width and height, from the next reset on.
    void TurnSideways() { std::swap(width, height); }
    void StartChecking() { checkingColor = true; }
    void StopChecking() { checkingColor = false; }
    bool IsPaintedOfRightColor() const { return currentState == LogicState::Activated; }

    TerrainColor colorToCheck = TerrainColor::Red;

private:
    LogicState NextState() const;
    bool IsPainted() const;

    float width = 0;
    float height = 0;
    int numberOfPaintingsOfThisColor = 10;  // cells
    int spacing = 3;                        // cells between samples

    JX_Quad checkPaintingQuad;
    Ref<JX_Terrain> terrain;
    Vec2 terrainPixel;
    bool checkingColor = false;
    int currentToughUpdateFrame = 0;
};
