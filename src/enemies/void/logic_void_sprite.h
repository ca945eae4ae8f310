#pragma once

#include "framework/logic/logic.h"

/// The Void, which chases the Zezo from the left edge of the view and drives the camera while it does.
class JX_LogicVoidSprite : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_LogicVoidSprite>& schema);

    Vec3 GetNextCameraPosition();
    void ResetToPositionX(float x);
    void ResetToInitialState();
    void SetVoidScreenCenter() {}
    void UpdatePosition();
    void UpdateResolution() { UpdatePosition(); }

    /// Whether the camera destroys it on leaving the Void mode, or only sends it back.
    bool isDestroyable = true;
    bool zezoSpeedModeActivated = false;
};
