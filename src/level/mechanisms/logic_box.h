#pragma once

#include "level/logic_with_graphics_displacement_controller.h"

class JX_GraphicsSprite;
class JX_PhysicsMovable;
class JX_TextDisplay;

/// A wooden crate to push. It flattens enemies that it lands on; burnt, crushed, jammed or lost, it breaks and builds
/// itself again where it began.
class JX_LogicBox : public JX_LogicWithGraphicsDisplacementController {
public:
    static void Describe(engine::Schema<JX_LogicBox>& schema);

    void Initialize() override;
    void Reset() override;
    void Pause() override;
    void Unpause() override;
    void KillIt(Dying wayToDie) override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

private:
    void Burning(float perc);
    void CheckCollisions();
    bool CheckCrashByPush();
    bool OneIsPushing() const;
    bool IsLost() const;
    void PlaySounds();
    void Break();

    float pushedCrashTime = 2;  // seconds
    float minVelocityYToPlaySound = -50;
    float zPosition = -6.7f;
    Ref<JX_TextDisplay> textToDisactivateWhenBroken;
    Ref<JX_TextDisplay> textToActivateWhenBroken;

    Ref<JX_PhysicsMovable> physics;
    Ref<JX_GraphicsSprite> sprite;
    float elapsedCrashTime = 0;
    bool isDead = false;
};
