#pragma once

#include "framework/logic/logic.h"

class JX_TerrainPainter;

/// Leaves a fading trail of one colour wherever it is moved, to show the player where to paint.
class JX_Creator : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_Creator>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;

    /// Starts afresh, with no trail and at full strength.
    void Enable();
    void DeletePaintings();

    TerrainColor tc = TerrainColor::Blue;
    Vec3 initPos;  // no trail is left here
    bool startDisabling = false;

private:
    void LeaveTrail();
    void SetColorToAllMaterials(float alpha);

    engine::Template paintHint;
    float spawnTime = 0.05f;  // seconds
    float initialAlpha = 0.3f;
    float decreaseFactor = 0.4f;  // alpha a second
    float paintingsZDisplacement = -2;

    Ref<JX_TerrainPainter> terrainPainter;
    Vec2 old;
    float totSpawnTime = 0;
    float decreasedAmount = 0;
};
