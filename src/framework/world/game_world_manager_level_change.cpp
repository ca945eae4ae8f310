/*
 * Carries the game from one level to the next. LoadLevel only notes the request; ChangeLevel later
 * consumes it, tells the active objects that the level is over, tears down what does not persist
 * and starts loading the scene. SwitchMode uses the same route to reload the current scene with
 * challenge mode flipped. IsPersistent decides which root objects outlive the teardown, and
 * RecoverFromFailedLoad falls back to the starting level.
 */
#include "engine/graphics/sprite_pump.h"
#include "framework/camera/game_camera.h"
#include "framework/camera/paintings_camera.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "hud/curtain/hud_loading.h"
#include "level/particles/logic_particle.h"
#include "level/zezo/logic_zezo.h"
#include "menus/menu_manager.h"
#include "services/audio/audio_manager.h"
#include "services/audio/audio_source_handler.h"
#include "services/audio/song.h"
#include "services/audio/voice.h"
#include "services/profiles/profile_manager.h"
#include "services/text/text_manager.h"
#include "terrain/paint/brush_manager.h"
#include "terrain/paint/paint.h"
#include "terrain/physics/physics_manager.h"

namespace {

// Asks the root, so a child gets the same answer as the object at the top of its tree. One of the
// listed kinds is enough.
template <class... Kinds>
bool RootCarries(Ref<Object> object) {
    const auto root = object->Root();
    return (static_cast<bool>(root->GetComponent<Kinds>()) || ...);
}

// A copied HUD element shares the fate of its source: the question goes back to IsPersistent,
// which follows a copy of a copy to the first element.
bool IsHudElementCloneFromPersistent(Ref<Object> object) {
    const auto element = object->Root()->GetComponent<JX_HudElement>();
    return element && element->isCopy && element->hudElementSyncedFrom &&
           JX_GameWorldManager::IsPersistent(&element->hudElementSyncedFrom->Owner());
}

bool IsParticle(Ref<Object> object) {
    const auto particle = object->Root()->GetComponent<JX_LogicParticle>();
    return particle && particle->IsPersistent();
}

// Looks at the object itself, not at its root; the teardown loop passes in roots only.
bool IsMiniGameController(Ref<Object> object) {
    const auto manager = object->GetComponent<JX_Manager>();
    return manager && manager->IsMinigameController();
}

}  // namespace

bool JX_GameWorldManager::IsPersistent(Ref<Object> object) {
    return RootCarries<JX_Manager, JX_PaintingsCamera, JX_Song, JX_Voice, JX_AudioSourceHandler, engine::SpritePump>(
               object) ||
           IsHudElementCloneFromPersistent(object) || IsParticle(object);
}

bool JX_GameWorldManager::IsPaint(Ref<Object> object) {
    return RootCarries<JX_Paint>(object);
}

bool JX_GameWorldManager::BelongsToZezo(Ref<Object> object) {
    return RootCarries<JX_LogicZezo>(object);
}

void JX_GameWorldManager::LoadLevel(std::string level, bool changeSong) {
    Trace(" ----- LOAD NEXT LEVEL STARTING... ----- {} changeSongAfterLoadLevel {}", level, changeSongAfterLoadLevel);
    loadAnotherLevel = true;
    loadLevelName = std::move(level);
    // Drops a state left by an earlier request, which would otherwise be applied to this level.
    setNextLevelStartingGameState = false;
    changeSongAfterLoadLevel = changeSong || forceNoSoundsBetweenLoads;
    // The tutorial takes precedence: leaving it with challenge mode on still gives AfterTutorial.
    currentLevelFlag = isTutorialLevel          ? LevelFlags::AfterTutorial
                       : challengeModeActivated ? LevelFlags::Challenge
                                                : LevelFlags::Normal;
}

void JX_GameWorldManager::LoadLevel(std::string level, bool changeSong, GameState startingGameState) {
    // Has to run first, because it clears the flag that is raised below.
    LoadLevel(std::move(level), changeSong);
    nextLevelStartingGameState = startingGameState;
    setNextLevelStartingGameState = true;
}

void JX_GameWorldManager::ActivateChangeMode() {
    activateChangeMode = true;
    JX_HudLoading::Instance->SetColor(LoadingColor::White);
    JX_HudLoading::Instance->Show();
}

void JX_GameWorldManager::SwitchMode() {
    activateChangeMode = false;
    if (debugging) {
        // While debugging, the flags decide and not the current mode: Challenge turns into Normal,
        // and both other values turn into Challenge.
        challengeModeActivated = debuggingLevelFlags != LevelFlags::Challenge;
        debuggingLevelFlags = challengeModeActivated ? LevelFlags::Challenge : LevelFlags::Normal;
    } else {
        challengeModeActivated = !challengeModeActivated;
    }
    // The mode must be flipped before this call, since LoadLevel derives currentLevelFlag from it.
    LoadLevel(engine::SceneName(), false);
}

void JX_GameWorldManager::ChangeLevel() {
    Trace(" ----- LOAD NEXT LEVEL ----- {}", loadLevelName);
    JX_MenuManager::Instance->SetGameState(GameState::LoadingNextLevel);
    JX_ProfileManager::Instance->SaveIfNeeded();
    loadAnotherLevel = false;

    for (const auto object : engine::ActiveObjects()) {
        // A handler may destroy objects that come later in the walk, hence the test of each
        // reference.
        if (object) object->Send(msg::EndLevel);
    }
    // The teardown passes over inactive roots, so a Zezo that is a switched-off root would survive
    // it.
    SetZezoEnabled(true);
    JX_AudioManager::Instance->EndLevel();
    // Follows the EndLevel messages, whose receivers are destroyed here.
    DestroyAllNonPersistentGameObjects();
    JX_TextManager::Instance->UnLoadAllTextPacksExceptMenu();
    Trace(" UnLoadTextPack... DONE");

    Trace(" ----- START LOAD LEVEL ASYNC ----- {}", loadLevelName);
    isLoadingLevelAsync = true;
    engine::LoadScene(loadLevelName);
}

void JX_GameWorldManager::RecoverFromFailedLoad() {
    if (loadLevelName == startingLevel) return;  // there is nothing left to fall back on
    engine::LogError("Could not load {}; returning to {}", loadLevelName, startingLevel);
    loadLevelName = startingLevel;
    // The state was requested for the level that failed, not for the starting level.
    setNextLevelStartingGameState = false;
    engine::LoadScene(loadLevelName);
}

void JX_GameWorldManager::DestroyAllNonPersistentGameObjects() {
    // The roots below are destroyed without DestroyGameObject, which would have unlisted their
    // logic one by one, so the whole list is emptied here.
    logicObjects.Clear();
    JX_BrushManager::Instance->ReleaseBrushTextures();
    if (changeSongAfterLoadLevel) JX_AudioManager::Instance->StopSong();
    JX_PhysicsManager::Instance->DeleteAllPaintingObjects(true);
    JX_GameCamera::Instance->DestroyVoidObjects();
    for (const auto root : engine::RootObjects()) {
        // Mini-game controllers are managers and so count as persistent; the extra test has them
        // destroyed all the same.
        if (root && root->IsActive() && (!IsPersistent(root) || IsMiniGameController(root))) {
            engine::DestroyImmediate(root);
        }
    }
}
