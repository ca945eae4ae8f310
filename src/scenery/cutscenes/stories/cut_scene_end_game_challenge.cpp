/*
 * Fades map layers one after another on a fixed timetable, then loads the next level behind a
 * white curtain. UpdateState sets the alphas from the time passed in the step and decides when to
 * move on, while ChangeState does what happens once on entry.
 */
#include "scenery/cutscenes/stories/cut_scene_end_game_challenge.h"

#include "framework/world/game_world_manager.h"
#include "hud/curtain/hud_loading.h"
#include "scenery/menu/menu_background.h"

using enum LogicState;

namespace {
constexpr float kOpeningSeconds = 3;
constexpr float kWorldSeconds = 1;
constexpr float kDaybreakSeconds = 2;
constexpr float kClosingSeconds = 8;
}  // namespace

void JX_CutSceneEndGameChallenge::Describe(engine::Schema<JX_CutSceneEndGameChallenge>& schema) {
    schema.Extends<JX_CutSceneStoryTelling>().Required("map", &JX_CutSceneEndGameChallenge::map);
}

void JX_CutSceneEndGameChallenge::Reset() {
    JX_CutSceneStoryTelling::Reset();
    // The scene starts itself, so Idle does not wait for a trigger from the level.
    StartCutScene();
}

LogicState JX_CutSceneEndGameChallenge::UpdateState() {
    switch (currentState) {
        case Idle: return NextWhen(startCutScene);
        case Step00: return NextWhen(Waited(kOpeningSeconds));
        case Step01:
        case Step02:
        case Step03:
        case Step04:
        case Step05:
            // Step01 fades entry 0, Step05 entry 4. After 0.25 seconds of 1 the alpha is 0.75.
            // Progress gives 1 on a skip, so the layer still ends fully clear.
            map.worldsWithVoid[StepNumber(currentState) - 1]->SetAllAlphaPerc(1 - Progress(kWorldSeconds));
            return NextWhen(Waited(kWorldSeconds));
        case Step06:
            // The two layers cross over: after 0.5 seconds of 2 they stand at 0.25 and 0.75.
            map.worldsWithVoidOnlyNormal->SetAllAlphaPerc(Progress(kDaybreakSeconds));
            map.challengeBackground->SetAllAlphaPerc(1 - Progress(kDaybreakSeconds));
            return NextWhen(Waited(kDaybreakSeconds));
        case Step07: return NextWhen(Waited(kClosingSeconds));
        case Step08: return Step09;
        case Step09: return NextWhen(JX_HudLoading::Instance->IsOpaque());
        default: return currentState;
    }
}

void JX_CutSceneEndGameChallenge::ChangeState(LogicState state) {
    switch (state) {
        case Idle:
            DismissZezo();
            map.ShowBlotted();
            break;
        case Step01: PlayFx("Viento_rafaga", /*ignorePosition=*/true); break;
        case Step06:
            map.worldsWithVoidOnlyNormal->SetVisible();
            // Keeps the layer from flashing at its former alpha before UpdateState begins the
            // fade.
            map.worldsWithVoidOnlyNormal->SetAllAlphaPerc(0);
            break;
        case Step07: PlayFx("Flower_grab2", /*ignorePosition=*/true); break;
        case Step09:
            OfferSkip(false);
            JX_HudLoading::Instance->SetColor(LoadingColor::White);
            ShowHudLoading();
            // Without a change of song, the music plays on into the next level.
            if (changeSongBeforeLoadingNextLevel) JX_GameWorldManager::Instance->FadeOutSong();
            break;
        case Step10:
            EndCutScene();
            LoadLevelAfterStoryTelling();
            break;
        default: break;
    }
    EnterStep(state);
}
