#pragma once

#include "framework/logic/logic.h"

namespace engine {
class Renderer;
}
class JX_Physics;
class JX_PhysicsTrigger;

/// A tide of lava, which starts at its height and ebbs and flows, resting at each end. It kills every body inside it,
/// and at high tide strips off the paint that it covers.
class JX_LogicLavaWave : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_LogicLavaWave>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

    /// Takes effect with the next physics step.
    void SetPosition(float y);

private:
    void PhysicsTriggerStay(Ref<JX_Physics> body);

    LogicState MoveWave();
    LogicState Rest(float seconds);
    void EraseCoveredPaintings();
    void UpdateTextureOffset();

    float moveDistance = 100;
    float moveSpeed = 1;                       // units per second, at mid tide
    float bouncyFactor = 0.05f;                // of that speed, at the ends
    float timeStoppedAtMaxY = 1;               // seconds
    float timeStoppedAtMinY = 1;               // seconds
    float graphicsMoveSpeedMain = 0.3f;        // picture widths per second
    float graphicsMoveSpeedBackground = 0.5f;  // picture widths per second
    int skipKillFramesAtReset = 2;

    Ref<JX_PhysicsTrigger> physicsComponent;
    Ref<engine::Renderer> mLavaRenderer;
    float minY = 0;
    float maxY = 0;
    bool movingUp = false;
    float currentTimeStopped = 0;
    int currentKillFramesAtReset = 0;
};
