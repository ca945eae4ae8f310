#pragma once

#include "engine/graphics/assets.h"
#include "framework/logic/logic.h"
#include "scenery/breathing.h"

namespace engine {
class Renderer;
}
class JX_MovingFoggySpawner;

/// A puff of fog. It fades in, drifts for its lifetime and fades out, each fade lasting from one tick of its spawner's
/// clock to the next.
class JX_MovingFoggy : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_MovingFoggy>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

    void SetSpawner(Ref<JX_MovingFoggySpawner> owner) { spawner = owner; }
    void SetLifeTime(float seconds) { lifeTimeLeft = seconds; }
    /// The tick of the spawner's clock, which ends every stage but that of drifting.
    void EndStage();

private:
    LogicState Drift();
    void Animate();

    bool rotating = true;
    bool rotatingLeft = true;
    float rotationSpeed = 0;  // degrees per second
    bool scaling = true;
    float scalingSpeed = 1;
    float relativeScaling = 0.05f;

    Breathing breathing;
    Ref<JX_MovingFoggySpawner> spawner;
    Ref<engine::Renderer> renderer;
    engine::MaterialPtr sourceMaterial;
    Vec3 initialScale{1};
    float lifeTimeLeft = 0;
};
