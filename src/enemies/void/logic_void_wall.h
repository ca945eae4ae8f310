#pragma once

#include "framework/logic/logic.h"

/// Stays just right of the view during a chase, so that the Zezo cannot outrun the camera.
class JX_LogicVoidWall : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_LogicVoidWall>& schema);

    void ResetToInitialState() { JX_Logic::Reset(); }
    void UpdatePosition();

    /// Whether the camera destroys it on leaving the Void mode, or only sends it back.
    bool isDestroyable = true;
};
