#pragma once

#include <string>

#include "engine/graphics/assets.h"
#include "level/stepped_logic.h"

namespace engine {
class MeshRenderer;
}
class JX_LogicZezoTrigger;
class JX_Physics;

/// Holds one of the inks. The Zezo takes its colour with a touch, and is carried off to that ink's tutorial.
class JX_Flower : public SteppedLogic {
public:
    static void Describe(engine::Schema<JX_Flower>& schema);

    void Initialize() override;
    void Reset() override;
    void UpdateLogic() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

private:
    void PhysicsTriggerEnter(Ref<JX_Physics> body);
    void SetHumming(bool humming);
    void SetBloom(bool inBloom);
    void GiveColor();

    TerrainColor flowerColor = TerrainColor::Blue;
    std::string tutorialLevel;
    float elapsedTimeStep00 = 0;        // seconds
    float elapsedTimeStep02 = 5;        // seconds
    float lightPointsMoveSpeed = 0.1f;  // textures a second
    engine::MeshPtr flowerMesh;
    engine::MeshPtr takenFlowerMesh;
    Ref<engine::MeshRenderer> bloom, light, glow, lightPoints;
    Ref<JX_LogicZezoTrigger> soundTrigger;

    bool hasBeenActivated = false;
};
