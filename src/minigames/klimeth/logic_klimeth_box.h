#pragma once

#include "level/logic_with_graphics_displacement_controller.h"

class JX_GraphicsSprite;
class JX_PhysicsMovable;

/// A box of paint that sinks in jerks, as a warning, and then falls. It kills the Klimeth, or else splashes the floor;
/// a black one wipes the floor clean.
class JX_LogicKlimethBox : public JX_LogicWithGraphicsDisplacementController {
public:
    static void Describe(engine::Schema<JX_LogicKlimethBox>& schema);

    void Initialize() override;
    void Pause() override;
    void Unpause() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

    /// Starts a drop from there.
    void Empieza(Vec3 position, TerrainColor color, bool forceFall);
    void Finish();

private:
    engine::Routine StartPhysics(int steps);
    void LetGo();
    void Land();
    void Wipe(Vec3 point);
    engine::Routine Splash(Vec3 point, TerrainColor color);

    Ref<JX_PhysicsMovable> physics;
    Ref<JX_GraphicsSprite> sprite;
    TerrainColor mColor = TerrainColor::Black;
    float downSpeed = 10;               // units a second
    float waitTimeBetweenDowns = 1.5f;  // seconds from one jerk's start to the next
};
