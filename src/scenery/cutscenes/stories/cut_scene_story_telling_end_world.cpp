/*
 * Closes a world: the Void eats the screen, the curtain covers it, a line of text is shown on the
 * curtain and the next level is loaded. UpdateState decides when a step is over and ChangeState
 * does its entry work. A scene that shows only text enters at Step03 with the curtain already
 * closed. The curtain stays drawn from there through the loading.
 */
#include "scenery/cutscenes/stories/cut_scene_story_telling_end_world.h"

#include "framework/camera/game_camera.h"
#include "framework/world/game_world_manager.h"
#include "hud/curtain/hud_loading.h"
#include "level/story/story_telling_text_display.h"
#include "scenery/cutscenes/stagecraft.h"
#include "services/audio/audio_manager.h"
#include "services/text/text_manager.h"

using enum LogicState;

namespace {
constexpr std::string_view kGust = "Viento_rafaga";
// Offset along z from the curtain, so that the text is not drawn in the same plane.
constexpr float kOverCurtain = -0.05f;
}  // namespace

void JX_CutSceneStoryTellingEndWorld::Describe(engine::Schema<JX_CutSceneStoryTellingEndWorld>& schema) {
    using Self = JX_CutSceneStoryTellingEndWorld;
    schema.Extends<NarratedCutScene>()
        .Field("textId", &Self::textId)
        .Field("nextLevel", &Self::nextLevel)
        .Field("songToPlayWhenStartingNewWorld", &Self::songToPlayWhenStartingNewWorld)
        .Field("showOnlyText", &Self::showOnlyText)
        .Field("UnlocksAchievement", &Self::UnlocksAchievement)
        .Field("achievementsNormalModeToUnlock", &Self::achievementsNormalModeToUnlock)
        .Field("elapsedTimeStep00", &Self::elapsedTimeStep00)
        .Field("elapsedTimeStep03", &Self::elapsedTimeStep03)
        .Field("elapsedTimeStep04", &Self::elapsedTimeStep04)
        .Field("elapsedTimeStep05", &Self::elapsedTimeStep05)
        .Field("elapsedTimeStep06", &Self::elapsedTimeStep06)
        .Field("elapsedTimeStep07", &Self::elapsedTimeStep07)
        .Field("elapsedTimeStep08", &Self::elapsedTimeStep08)
        .Field("elapsedTimeStep09", &Self::elapsedTimeStep09);
}

LogicState JX_CutSceneStoryTellingEndWorld::UpdateState() {
    JX_HudLoading& curtain = *JX_HudLoading::Instance;
    switch (currentState) {
        case Idle:
            // A text-only scene goes straight to Step03, and so passes over the gust, the Void and
            // the achievement given in Step02.
            if (!startCutScene || !showOnlyText) return NextWhen(startCutScene);
            curtain.Show(/*stopAllSoundFx=*/true, /*showLoadingSprite=*/false);
            // Closes the curtain at once, because Step03 waits for time alone and not for an
            // opaque curtain.
            curtain.ForceShow();
            return Step03;
        case Step00: return NextWhen(Elapsed(elapsedTimeStep00));
        // A skip cuts short this step and the next; Step03 then withdraws the offer.
        case Step01: return NextWhen(skip || JX_GameCamera::Instance->VoidFinishedEatScreen());
        case Step02: return NextWhen(skip || curtain.IsOpaque());
        case Step03: return NextWhen(Elapsed(elapsedTimeStep03));
        case Step04: return NextWhen(Elapsed(elapsedTimeStep04));
        // A skip can leave Step02 before the curtain has closed, so its state is tested again
        // here, before Step06 lays the text over it.
        case Step05: return NextWhen(curtain.IsOpaque() && Elapsed(elapsedTimeStep05));
        case Step06: return NextWhen(Elapsed(elapsedTimeStep06));
        case Step07: return NextWhen(Elapsed(elapsedTimeStep07));
        case Step08: return NextWhen(Elapsed(elapsedTimeStep08));
        case Step09: return NextWhen(Elapsed(elapsedTimeStep09));
        default: return currentState;
    }
}

void JX_CutSceneStoryTellingEndWorld::ChangeState(LogicState state) {
    JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    JX_HudLoading& curtain = *JX_HudLoading::Instance;
    switch (state) {
        case Idle: DismissZezo(); break;
        case Step01:
            LooseTheVoid({});
            world.FadeOutSong();
            PlayFx(kGust, /*ignorePosition=*/true, /*fadeIn=*/true);
            break;
        case Step02:
            StopFx(kGust, /*fadeOut=*/true);
            // Given once the Void has finished with the world, and only outside challenge mode.
            if (UnlocksAchievement && !world.IsChallengeModeActivated())
                world.SetAchievement(achievementsNormalModeToUnlock);
            curtain.SetColor(LoadingColor::Black);
            curtain.Show(/*stopAllSoundFx=*/true, /*showLoadingSprite=*/false);
            break;
        case Step03: OfferSkip(false); break;
        case Step05: curtain.Show(); break;
        case Step06: ShowText(); break;
        case Step07:
            // The next world's song starts as the text goes, while the curtain is still closed.
            // Step10 therefore loads the level with changeSong false, so that the song carries on.
            JX_AudioManager::Instance->PlaySong(songToPlayWhenStartingNewWorld);
            HideLine(1);
            break;
        case Step10:
            EndCutScene();
            world.LoadLevel(nextLevel, /*changeSong=*/false);
            // Shown again, this time with the loading sprite, now that there is a level to wait
            // for.
            curtain.Show(/*stopAllSoundFx=*/true, /*showLoadingSprite=*/true);
            break;
        default: break;
    }
    JX_CutScene::ChangeState(state);
}

void JX_CutSceneStoryTellingEndWorld::ShowText() {
    const auto line = Line(1);
    // Without a line display the scene goes on in silence, and its timing is unchanged.
    if (!line) return;
    // The Void has carried the camera off, and the curtain with it.
    line->Owner().SetPosition(JX_HudLoading::Instance->Owner().Position() + Vec3(0, 0, kOverCurtain));
    // Text and speed are set before Show, so the line does not appear with what it held before.
    line->SetText(JX_TextManager::Instance->GetText("Menu", textId));
    SetNormalSpeed(*line);
    line->Show();
}
