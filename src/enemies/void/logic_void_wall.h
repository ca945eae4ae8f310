#pragma once

#include "framework/logic/logic.h"

class JX_LogicVoidSprite;
class JX_PhysicsSolidMovable;

/// Stays just right of the view during a chase, so that the Zezo cannot outrun the camera. It gives way in the last
/// room.
class JX_LogicVoidWall : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_LogicVoidWall>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;

    void ResetToInitialState();
    void UpdatePosition();

    /// Whether the camera destroys it on leaving the Void mode, or only sends it back.
    bool isDestroyable = true;

private:
    Ref<JX_PhysicsSolidMovable> physics;
    Ref<JX_LogicVoidSprite> voidSprite;
    Vec3 initialPosition{};
};
