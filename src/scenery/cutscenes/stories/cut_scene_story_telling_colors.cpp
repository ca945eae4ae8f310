/*
 * Holds the Zezo in a story state while the background scrolls and three lines are told, then
 * drops it and waits for it to land. UpdateState times the steps and keeps the HUD hidden up to
 * Step05; ChangeState does the entry work. Step06 is the turning point: the cutscene ends, the
 * controls return and the Zezo falls. What Initialize learns about the background layers is needed
 * again there, to restore them.
 */
#include "scenery/cutscenes/stories/cut_scene_story_telling_colors.h"

#include "engine/graphics/mesh_renderer.h"
#include "framework/world/game_world_manager.h"
#include "hud/controls/hud_jump.h"
#include "hud/controls/hud_pause.h"
#include "hud/controls/hud_slider.h"
#include "hud/focus/hud_focus_point_darkness.h"
#include "hud/focus/hud_focus_point_light_spark.h"
#include "hud/hud_manager.h"
#include "level/zezo/logic_zezo.h"
#include "level/zezo/logic_zezo_aura.h"
#include "menus/menu_manager.h"
#include "scenery/cutscenes/clouds/story_telling_cloud_spawner.h"
#include "scenery/cutscenes/screens/cut_scene_screen_with_sprite.h"
#include "scenery/cutscenes/stagecraft.h"
#include "services/audio/audio_manager.h"
#include "services/text/text_manager.h"
#include "terrain/paint/brush_manager.h"
#include "terrain/physics/physics_character.h"

using enum LogicState;

namespace {

JX_LogicZezo& Zezo() {
    return *JX_GameWorldManager::Instance->GetZezo();
}

// Touches only the controls that the HUD mode uses: pause, jump and slider with TwoFingers, pause
// and jump with AccelerometerWithJump, and pause alone otherwise. Showing a control outside its
// mode would put a useless one on screen.
void SetControlsShown(bool shown) {
    const auto set = [shown](HudControl& control) { shown ? control.Show() : control.ForceHideCompletely(); };
    const HudMode mode = JX_HudManager::Instance->GetHudMode();
    set(*JX_HudPause::Instance);
    if (mode == HudMode::TwoFingers || mode == HudMode::AccelerometerWithJump) set(*JX_HudJump::Instance);
    if (mode == HudMode::TwoFingers) set(*JX_HudSlider::Instance);
}

void HideHud() {
    JX_HudManager::Instance->RemoveHudElement("HudPalette");
    JX_MenuManager::Instance->doNotAddPalette = true;
    JX_BrushManager::Instance->ChangeMouseVisible(false);
    JX_HudFocusPointDarkness::Instance->ForceHide();
    JX_HudFocusPointLightSpark::Instance->ForceHide();
    SetControlsShown(false);
}

}  // namespace

void JX_CutSceneStoryTellingColors::Describe(engine::Schema<JX_CutSceneStoryTellingColors>& schema) {
    using Self = JX_CutSceneStoryTellingColors;
    schema.Extends<NarratedCutScene>()
        .Field("currentTextPackId", &Self::currentTextPackId)
        .Field("cutSceneColor", &Self::cutSceneColor)
        .Field("disableZezoTerrainCollisionsWhenEnded", &Self::disableZezoTerrainCollisionsWhenEnded)
        .Field("backgroundRenderers", &Self::backgroundRenderers)
        .Field("moveBackgroundSpeed", &Self::moveBackgroundSpeed)
        .Field("elapsedTimeStep00", &Self::elapsedTimeStep00)
        .Field("elapsedTimeStep01", &Self::elapsedTimeStep01)
        .Field("elapsedTimeStep02", &Self::elapsedTimeStep02)
        .Field("elapsedTimeStep03", &Self::elapsedTimeStep03)
        .Field("elapsedTimeStep04", &Self::elapsedTimeStep04)
        .Field("elapsedTimeStep07", &Self::elapsedTimeStep07)
        .Field("elapsedTimeStep08", &Self::elapsedTimeStep08)
        .Field("elapsedTimeStep09", &Self::elapsedTimeStep09)
        .Field("extraTimeForInternet", &Self::extraTimeForInternet)
        .Required("particles", &Self::particles);
}

void JX_CutSceneStoryTellingColors::Initialize() {
    NarratedCutScene::Initialize();
    cloudSpawners = GetComponentsInChildren<JX_StoryTellingCloudSpawner>();
    // SetLayerSwinging hands back the former setting, which is kept at the layer's own index for
    // DropZezo. It must be read here, before SetTheSky turns the swinging off again.
    for (const auto layer : backgroundRenderers) backgroundWasRotatingX.push_back(SetLayerSwinging(*layer, false));
}

LogicState JX_CutSceneStoryTellingColors::UpdateState() {
    // The range has to end at Step05, because Step06 shows the controls and a further HideHud
    // would take them away again.
    if (currentState >= Step00 && currentState <= Step05) {
        // Every frame, since the end of a pause brings the controls back.
        HideHud();
        ScrollLayers(backgroundRenderers, moveBackgroundSpeed);
    }
    const float extraTime =
        JX_TextManager::Instance->GetSelectedLanguage() == Language::Internet ? extraTimeForInternet : 0;
    switch (currentState) {
        case Idle:
            Zezo().GetAura()->SetColor(cutSceneColor);
            // Jumps to the colour without a blend, so the aura is right before the story starts.
            Zezo().GetAura()->ForceToTargetColor();
            return NextWhen(startCutScene);
        case Step00: return NextLineWhen(Waited(elapsedTimeStep00));
        case Step01: return NextLineWhen(IsLineOver(elapsedTimeStep01 + extraTimeForInternet));
        case Step02: return NextLineWhen(IsLineOver(elapsedTimeStep02 + extraTime));
        case Step03: return NextLineWhen(IsLineOver(elapsedTimeStep03 + extraTime));
        case Step04: return NextWhen(Waited(elapsedTimeStep04));
        // No line is shown in this step; it gives the sky a last moment before the particles go.
        case Step05: return Step06;
        // The fall has no set length, so this step waits for the Zezo to touch something. The
        // three steps after it are plain pauses, 1.5 seconds in all with the default times.
        case Step06: return NextWhen(Zezo().GetZezoPhysics()->collisionInfo.HasAnyCollision());
        case Step07: return NextWhen(Elapsed(elapsedTimeStep07));
        case Step08: return NextWhen(Elapsed(elapsedTimeStep08));
        case Step09: return NextWhen(Elapsed(elapsedTimeStep09));
        default: return currentState;
    }
}

void JX_CutSceneStoryTellingColors::ChangeState(LogicState state) {
    switch (state) {
        case Idle:
            HideHud();
            OpenPack(currentTextPackId);
            SetTheSky();
            break;
        case Step00:
            Zezo().SetStoryTellingState(true, /*force=*/true);
            particles->Show();
            break;
        case Step01:
        case Step02:
        // The step number is also the place of the text, so Step02 shows its line in place 2.
        case Step03: ShowNextText(StepNumber(state)); break;
        case Step05: particles->Hide(); break;
        case Step06:
            OfferSkip(false);
            ClosePack();
            EndCutScene();
            SetControlsShown(true);
            // Comes after EndCutScene, so that the SetCanControl(false) in DropZezo has the last
            // word and the player cannot steer the fall.
            DropZezo();
            break;
        case Step07:
            // The brush pointer returns only on landing, one step later than the other controls.
            JX_BrushManager::Instance->ChangeMouseVisible(true);
            for (const auto spawner : cloudSpawners) spawner->SetCloudsMoving(false);
            break;
        default: break;
    }
    JX_CutScene::ChangeState(state);
}

bool JX_CutSceneStoryTellingColors::IsLineOver(float seconds) const {
    // The time is a minimum and the voice can stretch it: with 1 second set, a voice of 6 seconds
    // holds the line for 6, and one of 0.4 seconds for 1. A skip ends the line even while the
    // voice is speaking.
    return skip || (Elapsed(seconds) && !JX_AudioManager::Instance->IsVoicePlaying());
}

void JX_CutSceneStoryTellingColors::SetTheSky() {
    // Repeated on each entry to Idle, since DropZezo gives the layers their own swinging back.
    for (const auto layer : backgroundRenderers) SetLayerSwinging(*layer, false);
    for (const auto spawner : cloudSpawners) {
        spawner->SetCloudsMoving(true);
        spawner->SetSpawningClouds(true);
    }
}

void JX_CutSceneStoryTellingColors::DropZezo() {
    Zezo().SetStoryTellingState(false, /*force=*/true);
    // Set before the fall begins, so that it is in force when the Zezo lands and Step06 ends.
    Zezo().NextLandIsCrash();
    Zezo().SetCanControl(false);
    if (disableZezoTerrainCollisionsWhenEnded) Zezo().SetIgnoreTerrainCollisions(true);

    for (std::size_t i = 0; i < backgroundRenderers.size(); ++i)
        SetLayerSwinging(*backgroundRenderers[i], backgroundWasRotatingX[i]);
    // Stops new clouds only; those already in the sky drift on until Step07 halts them at the
    // landing.
    for (const auto spawner : cloudSpawners) spawner->SetSpawningClouds(false);
}
