/*
 * Runs a story from its first text to the loading of the next scene. UpdateState decides when a
 * step is over, by time or by a skip, and ChangeState does the work of entering the one that
 * follows. Step01 to Step03 go round, one text to a line, until the pack is used up; the steps
 * after them pause, close the curtain and load the level.
 */
#include "scenery/cutscenes/cut_scene_story_telling.h"

#include "framework/world/game_world_manager.h"
#include "hud/curtain/hud_loading.h"
#include "level/zezo/logic_zezo.h"
#include "level/zezo/logic_zezo_aura.h"

using enum LogicState;

void JX_CutSceneStoryTelling::Describe(engine::Schema<JX_CutSceneStoryTelling>& schema) {
    using Self = JX_CutSceneStoryTelling;
    schema.Extends<NarratedCutScene>()
        .Field("storyTellingTextPackId", &Self::storyTellingTextPackId)
        .Field("nextLevel", &Self::nextLevel)
        .Field("changeSongBeforeLoadingNextLevel", &Self::changeSongBeforeLoadingNextLevel)
        .Field("elapsedTimeStep00", &Self::elapsedTimeStep00)
        .Field("elapsedTimeStep01", &Self::elapsedTimeStep01)
        .Field("elapsedTimeStep02", &Self::elapsedTimeStep02)
        .Field("elapsedTimeStep03", &Self::elapsedTimeStep03)
        .Field("elapsedTimeStep04", &Self::elapsedTimeStep04);
}

LogicState JX_CutSceneStoryTelling::UpdateState() {
    switch (currentState) {
        case Idle: return NextWhen(startCutScene);
        case Step00: return NextLineWhen(Waited(elapsedTimeStep00));
        case Step01: return NextLineWhen(Waited(elapsedTimeStep01));
        case Step02: return NextLineWhen(Waited(elapsedTimeStep02));
        case Step03: return NextLineWhen(Waited(elapsedTimeStep03));
        case Step04: return NextWhen(Waited(elapsedTimeStep04));
        // A skip has no effect here: the level is loaded on entering Step06, and that has to wait
        // until the curtain covers the screen.
        case Step05: return NextWhen(JX_HudLoading::Instance->IsOpaque());
        default: return currentState;
    }
}

void JX_CutSceneStoryTelling::ChangeState(LogicState state) {
    JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    // Null when the Zezo is disabled, so the branches below leave it alone in a scene without it.
    const auto zezo = world.IsZezoEnabled() ? world.GetZezo() : nullptr;
    switch (state) {
        case Idle:
            // Opened as early as Idle, because NextLineWhen already asks for the number of texts
            // during Step00.
            OpenPack(storyTellingTextPackId);
            if (zezo) zezo->GetAura()->SetColor(TerrainColor::Black);
            break;
        case Step00:
            if (zezo) zezo->SetStoryTellingState(true, /*force=*/true);
            break;
        case Step01:
        case Step02:
        case Step03: StartLine(StepNumber(state)); break;
        case Step05:
            // From here on there is nothing left to skip, so the button goes before the curtain
            // closes.
            OfferSkip(false);
            ShowHudLoading();
            if (changeSongBeforeLoadingNextLevel) world.FadeOutSong();
            break;
        case Step06:
            EndCutScene();
            if (zezo) zezo->SetStoryTellingState(false, /*force=*/true);
            // Releases the pack opened on Idle, after the last text has been read and before the
            // level changes.
            ClosePack();
            LoadLevelAfterStoryTelling();
            break;
        default: break;
    }
    JX_CutScene::ChangeState(state);
}

void JX_CutSceneStoryTelling::ShowHudLoading() {
    JX_HudLoading::Instance->Show();
}

void JX_CutSceneStoryTelling::Load(const std::string& level) const {
    JX_GameWorldManager::Instance->LoadLevel(level, changeSongBeforeLoadingNextLevel);
}
