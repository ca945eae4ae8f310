#pragma once

#include <vector>

#include "framework/logic/logic.h"

class JX_GraphicsSpriteWithMultipleAtlas;
class JX_LogicChangeLevel;
class JX_PhysicsSolidMovable;

/// The Void. It slides in at the left edge of the view, drives the camera from the centre of one room to the next, and
/// sweeps over the whole view when the Zezo dies or the rooms run out.
class JX_LogicVoidSprite : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_LogicVoidSprite>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

    /// Also moves on to the next room's centre when one is reached, so ask once a frame.
    Vec3 GetNextCameraPosition();
    /// Starts the chase over, with the camera at that x.
    void ResetToPositionX(float x);
    void ResetToInitialState();
    /// Targets the first centre at or right of the camera, or else the last.
    void SetVoidScreenCenter();
    void UpdatePosition();
    void UpdateResolution();

    /// Lets a Void start whose initial state is `Disactivated`.
    void InitVoid() { initVoid = true; }
    void SetChaseSpeedEqualToZezoMaxWalkSpeed(bool activated) { zezoSpeedModeActivated = activated; }
    bool HasArrivedToEndScreen() const { return endLevel; }

    /// Whether the camera destroys it on leaving the Void mode, or only sends it back.
    bool isDestroyable = true;

protected:
    /// Whether it is time to eat the screen.
    virtual bool ChangeToVoidEatScreenState();

private:
    void ResetToCheckpoint(float x);
    LogicState SlideIn();
    LogicState GatherSpeed();
    void AdjustChaseSpeed();
    bool IsHeldAtTheEnd() const;
    bool IsShortOfItsPlaceAtTheEnd() const;
    void ComeOn();
    float EndPositionOffset() const;
    LogicState EatScreen();
    LogicState UnlessEating(LogicState next);
    bool IsLoadingLevel() const;

    void SetSpriteSize();
    void UpdateKillTriggerPosition();
    void SettleCameraInItsRoom();
    void SetVoidMoveDirection();
    bool HasReachedTarget(Vec2 camera) const;

    // Speeds are units per second, and accelerations units per second squared.
    float startVoidSpeed = 70;
    float voidCameraSpeed = 50;
    float voidEatScreenSpeed = 150;
    float voidStartToChaseSpeed = 40;       // an acceleration
    float voidChangeToEatScreenSpeed = 30;  // an acceleration
    float voidPhysicsXOffset = 20;
    float zPosition = -9.5f;
    float maxUpdateTime = 0.2f;  // seconds; longer frames are skipped

    Ref<JX_GraphicsSpriteWithMultipleAtlas> sprite;
    Ref<JX_PhysicsSolidMovable> physicsTrigger;
    Ref<Object> magentaBackground1;
    std::vector<Ref<JX_LogicChangeLevel>> changeLevels;

    size_t currentVoidMoveScreenCenter = 0;
    Vec2 targetCamPos{};
    Vec3 voidMoveDirection{};
    float currentVoidCameraSpeed = 0;

    float spriteSizeX = 0;
    /// From the view's left edge to the sprite's.
    float currentPositionOffset = 0;
    /// The same during the chase, which leaves the same room to run in on any window up to the widest the chases are
    /// laid out for.
    float initialPositionOffset = 0;
    Vec3 initialPosition{};
    /// How much nearer the level's end the Void stands after a respawn whose view is held back by that end.
    float aheadAtTheEnd = 0;

    bool initVoid = false;
    bool hasDoneVoidStart = false;
    bool endLevel = false;

    bool zezoSpeedModeActivated = false;
};
