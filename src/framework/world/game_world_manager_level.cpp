/*
 * Starts a level or a menu and brings it back to its current checkpoint. InitializeLevel and
 * InitializeMenuMode both lead to InitializeGameObjects, which chooses the starting checkpoint,
 * starts the managers, initialises the logic objects and then calls ResetLevel. A later return to
 * a checkpoint uses the same ResetLevel, so a fresh start and a retry share one path. Both the
 * checkpoint and the Zezo may be missing, which is why they are tested before use.
 */
#include "enemies/background/logic_backgorund_manager.h"
#include "framework/camera/game_camera.h"
#include "framework/camera/screen_manager.h"
#include "framework/messages.h"
#include "framework/world/game_object_level_flags.h"
#include "framework/world/game_world_manager.h"
#include "hud/curtain/hud_loading.h"
#include "hud/hud_manager.h"
#include "hud/input/input_manager.h"
#include "level/auto_paint/logic_auto_paint_manager.h"
#include "level/flow/logic_check_point.h"
#include "level/zezo/logic_zezo.h"
#include "menus/achievements/achievement_checker.h"
#include "menus/menu_manager.h"
#include "minigames/mini_game_controller.h"
#include "scenery/spawners/spawner_magenta_manager.h"
#include "services/audio/audio_manager.h"
#include "services/audio/audio_source_handler.h"
#include "services/profiles/profile_manager.h"
#include "services/text/text_manager.h"
#include "terrain/paint/brush_manager.h"
#include "terrain/physics/physics_character.h"
#include "terrain/physics/physics_manager.h"

namespace {

// An inactive object is left out but its children are still visited. A root A with child B and
// grandchild C gives C, B, A.
void CollectActiveChildrenFirst(Ref<Object> object, std::vector<Ref<Object>>& objects) {
    for (int i = 0; i < object->ChildCount(); ++i) CollectActiveChildrenFirst(object->Child(i), objects);
    if (object->IsActive()) objects.push_back(object);
}

/// Children come before their parents, so that a body's own reset does not undo what its owner sets.
void SendResetToAll() {
    // The list is complete before the first message goes out, so handlers that create or move
    // objects cannot disturb the walk through the tree.
    std::vector<Ref<Object>> objects;
    for (const auto root : engine::RootObjects()) CollectActiveChildrenFirst(root, objects);

    // Each message reaches the whole list before the next begins, so a LateReset handler can count
    // on every Reset in the list being done.
    for (const auto& message : {msg::PreReset, msg::Reset, msg::LateReset}) {
        for (const auto object : objects) {
            // Tested again for each message, since a handler that ran earlier may have destroyed
            // the object.
            if (!object) continue;
            const auto element = object->GetComponent<JX_HudElement>();
            // A HUD element that is not yet initialised is passed over. This matters at a level's
            // start, where ResetLevel runs before the HUD manager's InitializeLevel.
            if (!element || element->IsInitialized()) object->Send(message);
        }
    }
}

bool AwaitsInitialization(JX_Logic& logic) {
    if (logic.IsInitialized() || JX_GameWorldManager::IsPersistent(&logic.Owner())) return false;
    const auto element = logic.GetComponent<JX_HudElement>();
    // A logic without a HUD element is ready for the message. One beside a HUD element gets it
    // only if that element is neither initialised nor a copy.
    return !element || (!element->IsInitialized() && !element->isCopy);
}

/// A body on a child of its creature has no logic beside it, through which it would hear of the level's start.
void InitializeLoneBodies() {
    for (const auto body : engine::FindComponents<JX_Physics>()) {
        Object& object = body->Owner();
        if (body->id == JX_Physics::kNoId && !object.GetComponent<JX_Logic>()) object.Send(msg::Initialize);
    }
}

}  // namespace

void JX_GameWorldManager::InitializeLevel(int levelNumber, bool isCutSceneStoryTelling) {
    Trace(" Initialize Level {} {} {}", engine::SceneName(), levelNumber, engine::NameOf(currentLevelFlag));
    engine::SetTimeScale(1);
    isMenuMode = false;
    currentLevelNumber = levelNumber;
    // A minigame's number only chooses its brushes, and is no progress through the story.
    if (!JX_MiniGameController::Instance)
        JX_ProfileManager::Instance->UpdateSelectedProfileLevel(currentLevelNumber, true);
    if (zezo) zezo->Owner().SetZ(zezoZ);
    // Must come before InitializeGameObjects: objects switched off here are then already inactive
    // when the reset gathers its list.
    CheckLevelFlags();
    JX_TextManager::Instance->LoadTextPack(engine::SceneName());
    InitializeGameObjects(isCutSceneStoryTelling);
}

void JX_GameWorldManager::InitializeMenuMode() {
    isMenuMode = true;
    InitializeGameObjects(false);
    // Without a checkpoint this is the origin. The camera is forced after InitializeGameObjects,
    // which updates the camera itself and would otherwise have the last word.
    const Vec3 start = GetCurrentCheckPointRespawnPosition();
    if (const auto screen = JX_ScreenManager::Instance->CalculateScreenByPosition(start, true)) {
        JX_GameCamera::Instance->ForceCameraPos(screen->CalculateCamPos());
    }
}

void JX_GameWorldManager::CheckLevelFlags() {
    for (const auto flags : engine::FindComponents<JX_GameObjectLevelFlags>()) {
        if (flags->IsLeftOut(currentLevelFlag)) flags->Owner().SetActiveRecursively(false);
    }
}

void JX_GameWorldManager::InitializeGameObjects(bool isCutSceneStoryTelling) {
    isLoadingLevelAsync = false;
    // Chosen first because the reset further down takes the respawn position and the camera mode
    // from it.
    currentCheckPoint = FindStartingCheckPoint();
    Trace(" *inputManager.InitializeLevel() ");
    JX_InputManager::Instance->InitializeLevel();
    Trace(" *menuManager.InitializeLevel() ");
    JX_MenuManager::Instance->InitializeLevel();
    Trace(" *screenManager.InitializeLevelScreens() ");
    JX_ScreenManager::Instance->InitializeLevelScreens();
    Trace(" *physicsManager.InitializeLevel() ");
    JX_PhysicsManager::Instance->InitializeLevel();
    if (zezo) JX_PhysicsManager::Instance->AddPhysicsObject(zezo->GetZezoPhysics());
    Trace(" *brushManager.InitializeLevel() ");
    JX_BrushManager::Instance->InitializeLevel(currentLevelNumber);
    Trace(" *InitializeAllLogicGameObjects() ");
    InitializeAllLogicGameObjects();
    Trace(" *audioManager.InitializeLevelFx() ");
    JX_AudioManager::Instance->InitializeLevelFx();
    JX_AudioManager::Instance->InitializeLevelVoices();
    backGorundManager->InitializeLevel();
    autoPaintManager->InitializeLevel();
    spawnerMagentaManager->InitializeLevel();
    Trace(" *InitializeLevelParticles() ");
    InitializeLevelParticles();
    if (isCutSceneStoryTelling) SetZezoEnabled(false);
    achievementChecker->InitializeLevel();
    Trace(" *ResetLevel() ");
    // The reset calls the brush, background, auto-paint and achievement objects, so it has to
    // follow their InitializeLevel. The camera comes after it, when the Zezo already stands at its
    // respawn position.
    ResetLevel();
    Trace(" *gameCamera.InitializeLevel() ");
    JX_GameCamera::Instance->InitializeLevel();
    JX_GameCamera::Instance->UpdateCamera();
    Trace(" *hudManager.InitializeLevel() ");
    JX_HudManager::Instance->InitializeLevel();
    Trace(" LEVEL INITIALIZED {}", engine::SceneName());

    // Only now is it known which of the last level's assets this one shares.
    engine::GetResources().UnloadUnused();
    if (checkingZ) CheckZ();
    if (debuggingSounds) engine::LogInfo("{} SIZE ", engine::FindComponents<JX_AudioSourceHandler>().size());
}

void JX_GameWorldManager::InitializeAllLogicGameObjects() {
    logicObjects.Clear();
    InitializeLoneBodies();
    for (const auto logic : engine::FindComponents<JX_Logic>()) {
        if (!logic) continue;
        logicObjects.Add(logic);
        // The message goes to the whole owner and may reach several logics at once. The check is
        // therefore made afresh for each logic, just before sending.
        if (AwaitsInitialization(*logic)) logic->Owner().Send(msg::Initialize);
    }
    // One request after the loop covers all the additions.
    logicObjects.RequestSort();
}

void JX_GameWorldManager::ResetLevel() {
    // Restarts the count at every reset; with the default setting it begins at 2.
    currentPhysicsFramesToSkip = skipPhysicsFramesAtReset;
    FinishAllParticles();
    JX_BrushManager::Instance->Reset();
    activateChangeMode = false;
    backGorundManager->Reset();
    autoPaintManager->Reset();
    ResetPulseTime();
    isReturningToLastCheckPoint = false;
    SetZezoEnabled(true);
    // Uses the camera mode stored in the checkpoint, which may differ from the one in force when
    // the reset was asked for.
    if (currentCheckPoint) JX_ScreenManager::Instance->ReturnToLastCheckPoint(currentCheckPoint->cameraModeWhenSaved);
    JX_PhysicsManager::Instance->ReturnToLastCheckPoint();

    // Paint, screens and physics are already back in place when objects receive their messages.
    // The Zezo is placed afterwards, so that no reset handler can move it away again.
    SendResetToAll();

    if (zezo) RespawnZezo();
    // Also lifts the black curtain that ResetAndReturnToLastCheckPoint puts up.
    JX_HudLoading::Instance->Hide();
    if (currentCheckPoint) JX_ScreenManager::Instance->ResetCameraPosition();
    achievementChecker->Reset();
    Unpause();
}

void JX_GameWorldManager::RespawnZezo() {
    // Takes x and y from the checkpoint but keeps the Zezo's own depth: a respawn position of (12,
    // 3, 0) becomes (12, 3, -6.5) with the default zezoZ.
    zezo->SetInitialPosition(Vec3(Vec2(GetCurrentCheckPointRespawnPosition()), zezoZ));
    if (currentCheckPoint) currentCheckPoint->RespawnZezo();
}

void JX_GameWorldManager::ResetAndReturnToLastCheckPoint(bool fading) {
    if (!fading) return ResetLevel();
    // With fading nothing is reset here. The flag stays set behind the curtain until ResetLevel
    // clears it, whereas without fading the reset is complete when the call returns.
    isReturningToLastCheckPoint = true;
    JX_HudLoading::Instance->SetColor(LoadingColor::Black);
    JX_HudLoading::Instance->Show(/*stopAllSoundFx=*/true, /*showLoadingSprite=*/false);
}

Ref<JX_LogicCheckPoint> JX_GameWorldManager::FindStartingCheckPoint() {
    Ref<JX_LogicCheckPoint> start;
    for (const auto checkPoint : engine::FindComponents<JX_LogicCheckPoint>()) {
        // The loop goes on after a start is found, so that every checkpoint found holds valid
        // modes. If several are marked as starting, the first wins; if none is, the result is
        // null.
        RecordModesIn(*checkPoint);
        if (!start && checkPoint->startingCheckPoint) start = checkPoint;
    }
    return start;
}

void JX_GameWorldManager::SetCurrentCheckPoint(Ref<JX_LogicCheckPoint> checkPoint) {
    currentCheckPoint = checkPoint;
    // The checkpoint must not be null, as it is dereferenced here. Its modes are recorded before
    // the objects are told to save, and inactive objects are not told.
    RecordModesIn(*checkPoint);
    for (const auto object : engine::ActiveObjects()) {
        if (object) object->Send(msg::SaveState);
    }
}

void JX_GameWorldManager::RecordModesIn(JX_LogicCheckPoint& checkPoint) const {
    checkPoint.zezoTypeWhenSaved = currentZezoType;
    checkPoint.cameraModeWhenSaved = GetCameraMode();
}

bool JX_GameWorldManager::IsCurrentCheckPointStartingCheckPoint() const {
    return !currentCheckPoint || currentCheckPoint->startingCheckPoint;
}

Vec3 JX_GameWorldManager::GetCurrentCheckPointRespawnPosition() const {
    return currentCheckPoint ? currentCheckPoint->GetRespawnPosition() : Vec3();
}

CameraMode JX_GameWorldManager::GetCameraMode() const {
    return JX_GameCamera::Instance->GetCameraMode();
}

void JX_GameWorldManager::SetCameraMode(CameraMode mode, bool createStuffForCameraMode) {
    JX_GameCamera::Instance->ChangeCameraMode(mode, createStuffForCameraMode);
}

int JX_GameWorldManager::GetCurrentScreenNumber() const {
    // Gives -1 while there is no screen manager, a number that no index from 0 upwards can match.
    return JX_ScreenManager::Instance ? JX_ScreenManager::Instance->GetCurrentScreenNumber() : -1;
}

bool JX_GameWorldManager::IsLastScreen() const {
    // Screens count from 0, so with 5 screens the last is number 4.
    return GetCurrentScreenNumber() == JX_ScreenManager::Instance->GetScreenCount() - 1;
}

void JX_GameWorldManager::OnScreenChange(Ref<JX_Screen> newScreen) {
    // The new screen is passed on and not stored; the current number is always asked of the screen
    // manager.
    backGorundManager->RemovePossiblePaintings(newScreen);
}
