#pragma once

#include "scenery/cutscenes/cut_scene.h"

namespace engine {
class MeshRenderer;
}
class JX_TextDisplay;
struct JX_HudLightSparkElementParameters;

/// The game's first moments: a spark beats three times in the dark, flares, and leaves the Zezo in its place.
class JX_CutSceneW00L01GameStart : public JX_CutScene {
public:
    static void Describe(engine::Schema<JX_CutSceneW00L01GameStart>& schema);

    void Reset() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

private:
    void Beat(const JX_HudLightSparkElementParameters& spark);
    void Flare();
    void Dawn();

    Ref<engine::MeshRenderer> blackQuad;
    Ref<JX_TextDisplay> textSystemStartGame;
    Vec2 screenZezoPosition{};
};
