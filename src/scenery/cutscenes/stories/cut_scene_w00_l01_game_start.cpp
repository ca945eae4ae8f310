/*
 * Plays the opening scene as a timed chain of states. Idle waits for the start signal, and from
 * then on UpdateState moves on when a step's time is up, while ChangeState does the work of
 * entering a step. The spark beats, the flare and the opening darkness share one screen position,
 * taken in Step01. Step10 is the last state, where the player gains control.
 */
#include "scenery/cutscenes/stories/cut_scene_w00_l01_game_start.h"

#include <array>

#include "engine/graphics/mesh_renderer.h"
#include "framework/world/game_world_manager.h"
#include "hud/focus/hud_focus_point_darkness.h"
#include "hud/focus/hud_focus_point_light_spark.h"
#include "hud/input/ramble_type.h"
#include "level/tutorials/logic_tutorial_controls.h"
#include "level/tutorials/screen_fraction.h"
#include "level/zezo/logic_zezo.h"
#include "scenery/signs/text_display.h"
#include "services/audio/audio_manager.h"

using enum LogicState;

namespace {

// Seconds to stay in a state, indexed by its step number.
constexpr std::array kStepSeconds{1.0f, 1.5f, 0.1f, 1.3f, 0.1f, 1.5f, 0.3f, 1.0f, 1.0f, 3.7f};

constexpr JX_HudLightSparkElementParameters kFirstBeat{50, 100, 700, 800, 25, 0.1f};
constexpr JX_HudLightSparkElementParameters kSecondBeat{40, 60, 500, 600, 25, 0.2f};
constexpr JX_HudLightSparkElementParameters kThirdBeat{35, 35, 500, 700, 25, 0.2f};
constexpr JX_HudLightSparkElementParameters kFlare{35, 6000, 15000, 15000, 25, 0.2f};
constexpr float kSparkDepth = 0.1f;
constexpr float kDarknessDepth = 0.2f;
constexpr Vec3 kClosedHoleScale{800, 800, 1};
constexpr Vec3 kOpenHoleScale{20000, 20000, 1};

JX_HudFocusPointLightSpark& Spark() {
    return *JX_HudFocusPointLightSpark::Instance;
}

}  // namespace

void JX_CutSceneW00L01GameStart::Describe(engine::Schema<JX_CutSceneW00L01GameStart>& schema) {
    using Self = JX_CutSceneW00L01GameStart;
    schema.Extends<JX_CutScene>()
        .Required("blackQuad", &Self::blackQuad)
        .Field("textSystemStartGame", &Self::textSystemStartGame);
}

void JX_CutSceneW00L01GameStart::Reset() {
    JX_CutScene::Reset();
    // The base reset runs first because this test reads the state it leaves behind.
    if (currentState == Idle) JX_AudioManager::Instance->RestartSong();
}

LogicState JX_CutSceneW00L01GameStart::UpdateState() {
    // Step10 has to return before the lookup, as the table has only ten entries, 0 to 9. Idle has
    // no time limit: it waits for startCutScene.
    if (currentState == Step10) return Step10;
    return NextWhen(currentState == Idle ? startCutScene : Elapsed(kStepSeconds[StepNumber(currentState)]));
}

void JX_CutSceneW00L01GameStart::ChangeState(LogicState state) {
    switch (state) {
        case Idle: blackQuad->SetEnabled(true); break;
        case Step01:
            // Must come before the first Beat, which reads it. It is taken once, so the later
            // effects stay at this spot.
            screenZezoPosition = ScreenFractionOf(JX_GameWorldManager::Instance->GetZezoPosition());
            Spark().finishedCutscene = false;
            Beat(kFirstBeat);
            break;
        // The dark gaps between the beats.
        case Step02:
        case Step04: Spark().Hide(); break;
        case Step03: Beat(kSecondBeat); break;
        case Step05: Beat(kThirdBeat); break;
        case Step06: Flare(); break;
        case Step07: Dawn(); break;
        case Step08:
            // Undoes what Flare set. Without this the suppressed alpha would last beyond the
            // scene.
            Spark().supressAlpha = false;
            Spark().finishedCutscene = true;
            Spark().ForceHide();
            break;
        case Step09:
            Spark().Reset();
            JX_HudFocusPointDarkness::Instance->Hide();
            if (textSystemStartGame) textSystemStartGame->ActivateTextEnabler();
            break;
        case Step10:
            EndCutScene();
            // The movement tutorial is optional, so the scene also ends properly without one.
            if (JX_LogicTutorialMove::Instance) JX_LogicTutorialMove::Instance->Enable();
            JX_GameWorldManager::Instance->GetZezo()->SetCanControl(true);
            break;
        default: break;
    }
    JX_CutScene::ChangeState(state);
}

void JX_CutSceneW00L01GameStart::Beat(const JX_HudLightSparkElementParameters& spark) {
    Spark().SetFocusPoint(screenZezoPosition, kSparkDepth, HudAlignment::BottomLeft, spark);
    // Step05 leads straight into the flare with no hidden step between, so the old spark is
    // removed here before the new one shows.
    Spark().ForceHide();
    Spark().Show();
}

void JX_CutSceneW00L01GameStart::Flare() {
    Beat(kFlare);
    Spark().ForceShow();
    Spark().supressAlpha = true;
    // The controller rumbles only if the sound effect reports success.
    if (PlayFx("Checkpoint", /*ignorePosition=*/true))
        JX_GameWorldManager::Instance->ActivateRamble(RambleType::Lighting, true, true, 0);
}

void JX_CutSceneW00L01GameStart::Dawn() {
    // The quad and the darkness change places within one call, so one cover gives way to the
    // other. The hole then opens from 800 to 20000, 25 times as wide.
    blackQuad->SetEnabled(false);
    JX_HudFocusPointDarkness& darkness = *JX_HudFocusPointDarkness::Instance;
    darkness.SetFocusPoint(DarknessType::FullDarkness, screenZezoPosition, kDarknessDepth, HudAlignment::BottomLeft,
                           /*speed=*/1,
                           /*closesIn=*/false, kClosedHoleScale, kOpenHoleScale, /*alpha=*/1, /*doTorchEffect=*/false);
    darkness.Show();
}
