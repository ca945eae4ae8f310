/*
 * Declares the respawn point as a trigger with a state machine of its own, stepped through
 * UpdateState and ChangeState. The wipe of the paint runs over many steps, so its reach, counts
 * and timing are kept in members between calls. HasWiped reads nothing but the current state and
 * turns true from Restoring onwards. The tuning values come first among the private fields, then
 * the handles to other objects, then the values of the run in progress.
 */
#pragma once

#include "framework/camera/camera_mode.h"
#include "framework/logic/logic_zezo_trigger.h"
#include "framework/quad.h"
#include "framework/world/zezo_type.h"
#include "terrain/paint/remove_paintings_mode.h"
#include "terrain/physics/move_direction.h"
#include "terrain/terrain_color.h"

// Only Refs to these classes are held here, so the names suffice; code that uses their members
// needs their own headers.
class AnimatedUV;
class JX_GraphicsSprite;
class JX_TerrainPainter;

/// Where the Zezo returns after a death. When first touched it flashes, drinks in all the player's paint, nearest
/// first, and stays lit in the world's colour. A level's starting point is a hidden one.
class JX_LogicCheckPoint : public JX_LogicZezoTrigger {
public:
    static void Describe(engine::Schema<JX_LogicCheckPoint>& schema);

    void Initialize() override;
    void Reset() override;
    void Pause() override;
    void Unpause() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;
    void AddRemovingQuad(Vec2 position, TerrainColor removingQuadColor) override;

    Vec3 GetRespawnPosition() const;
    /// Whether it was reached and its wipe is over, so that paint laid now stays.
    bool HasWiped() const { return currentState == LogicState::Restoring || currentState == LogicState::Disactivated; }
    void RespawnZezo();
    bool CanPaintQuadWhenRemovingAllPaintings(const JX_Quad& paintQuad) const;

    bool startingCheckPoint = false;
    bool startLookingRightAfterReset = true;
    // Both saved values have defaults, so a checkpoint that was never written to still holds a
    // plain Zezo and the normal camera.
    ZezoType zezoTypeWhenSaved = ZezoType::Zezo;
    CameraMode cameraModeWhenSaved = CameraMode::CameraNormal;

private:
    void Rest(Color color);
    void StartFlash();
    void StartWipe();
    bool UpdateWipe();
    bool SweepBeat();
    void RemoveNearestPaint();
    bool RemovePaints(RemovePaintingsMode mode, float quadSize);
    JX_Quad WipeSquare(float side) const;
    void EndWipe();
    bool UpdateRestoring();
    void AbandonWipe();

    bool MoveRing();
    bool MoveInsider();
    void SetFugunasScale(float scale);
    void SetFrameColor(Color color);

    float minFugunasScale = 0;
    float maxFugunasScale = 800;
    float removingPaintingsFugunasScaleMin = 20;
    float removingPaintingsFugunasScaleMax = 40;
    float fugunassGrowSpeedWhenFlash = 10;
    float fugunassGrowSpeedWhenRemoving = 2;
    float fugunasZ = -9.6f;
    float insiderGrowSpeed = 20;
    float idleInsiderSpeed = 15;
    float activatedInsiderSpeed = 30;
    float changeColorSpeed = 1;
    float colorPerc = 0.5f;
    float removingEffectDistance = 1000;
    // The default start is a fifth of removingEffectDistance; the 800 between the two equals 32
    // steps of 25.
    float startingRemovingEffectDistance = 200;
    float removingEffectQuadGrowthSpeed = 5;
    float removingEffectIncrWhenPaintingsNotFound = 25;
    float physicsExtraMarginPerc = 0.7f;
    int maxNumberOfRemovingQuadsAddedPerFrame = 6;
    bool forceRespawnWithTeleport = false;
    bool activateAutoMove = false;
    MoveDirection autoMoveDirection = MoveDirection::Stop;
    bool nextLandIsCrash = false;

    Ref<Object> ring, insider, respawnPoint;
    Ref<AnimatedUV> insiderScroll;
    Ref<JX_GraphicsSprite> stars;
    Ref<JX_TerrainPainter> terrainPainter;
    JX_Quad screenQuad;

    float currentFugunasGrowSpeed = 0;
    float targetFugunasScale = 0;
    Vec3 initialInsiderScale, targetInsiderScale;
    Color currentColor, targetColor;
    float currentRemovingEffectDistance = 0;
    int currentNumberOfRemovingQuadsAddedPerFrame = 0;
    int removingQuadsAddedThisFrame = 0;
    // Counted in frames, whereas sweepSeconds below is in seconds, so the two cannot be compared
    // directly.
    int framesSinceStartCheckpointRestoring = 0;
    float sweepSeconds = 0;
    int sweepBeats = 0;
};
