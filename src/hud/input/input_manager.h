#pragma once

#include <vector>

#include "engine/engine.h"
#include "framework/manager.h"
#include "hud/input/ramble_type.h"

class JX_HudElement;
class JX_LogicZezo;

/// One finger in one frame.
struct JX_Touch {
    bool hasTouch = false;
    Vec2 position;  // pixels
};

/// Turns touches and the back key into presses on the HUD, and tilt into the Zezo's movement.
/// A finger belongs to the element that it first pressed until it is lifted.
class JX_InputManager : public JX_Manager {
public:
    static inline Ref<JX_InputManager> Instance;

    static void Describe(engine::Schema<JX_InputManager>& schema);

    void OnCreate() override { Instance = this; }
    void Initialize() override;
    void InitializeLevel();
    void Reset();
    void UpdateResolution() { ResetMousePosition(); }
    void UpdateInput();

    /// Gives the player the in-game controls and the tilt, or takes them away. Menus work either way.
    void EnableControl() { SetControl(true); }
    void DisableControl() { SetControl(false); }
    bool CanControl() const { return canControl; }
    bool IsInputEnabled() const { return inputEnabled; }
    void SetInputEnabled(bool enable) { inputEnabled = enable; }
    void SetInputToInitialState(bool resetMouse);
    bool HasTouch(int fingerId) const;

    void ResetMousePosition();
    void SetMousePosition(Vec3 pixel);
    Vec3 GetScreenMousePosition() const { return screenMousePosition; }
    Vec3 GetWorldMousePosition() const { return worldMousePosition; }
    Vec3 GetLastWorldMousePosition() const { return lastWorldMousePosition; }
    float GetMouseSpeed() const { return mouseSpeed; }
    void SetMouseSpeed(float value);
    Vec3 GetLastAccelerometerInput() const { return lastAccelerometerInput; }

    // No platform of ours has controllers.
    bool AllControllersDisconnected() const { return false; }
    void ActivateRamble(RambleType, bool /*gamepadIf2players*/, bool /*controller2*/, float /*timeToPlay*/) {}

    // For scenery that scrolls with the tilt.
    float minDisplacementForScrollWithAccelerometer = 0.02f;
    float scrollWithAccelerometerMoveFactorX = 50;
    float scrollWithAccelerometerMoveFactorY = 10;
    float scrollWithAccelerometerZFactor = 3;

private:
    struct Finger {
        JX_Touch touch;
        JX_Touch lastTouch;
        Ref<JX_HudElement> reservedFor;

        void Release();
    };

    bool IsSlot(int fingerId) const { return fingerId >= 0 && fingerId < std::ssize(fingers); }
    void SetControl(bool can);
    void ReadTouches();
    void ProcessAccelerometerInput();
    void JumpOnJolt(JX_LogicZezo& zezo);
    void ProcessSoftKeys();
    void UpdateReservedFingerIds();
    void CallInputFunctions();
    void ResetInputVars();

    std::vector<Finger> fingers;  // by finger identifier
    int maxTouches = 5;
    float maxFingerMovementDistancePerFrame = 120;  // pixels; farther than this, it is another finger
    std::vector<Ref<JX_HudElement>> gameControls;

    // In units of gravity.
    float zezoMoveSensibility = 0.14f;
    float zezoJumpAccelerationSensibility = 0.3f;
    float cancelBounceAccelerationSensibility = 0.3f;
    Vec3 lastInsideControlLimitsAcceleration;
    bool acelerometarHasCancelledJump = false;

    Vec3 worldMousePosition;
    Vec3 lastWorldMousePosition;
    float cursorZ = -10.19f;

    bool inputEnabled = false;
    bool canControl = false;
    float mouseSpeed = 0.5f;
    Vec3 screenMousePosition;
    Vec3 lastAccelerometerInput;
};
