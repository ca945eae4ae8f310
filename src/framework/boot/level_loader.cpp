/*
 * Sets up a level when its scene starts. Managers that already exist are kept, and missing ones
 * are created and initialised, so a level can run after the boot sequence or on its own. The
 * loader then spawns the Zezo object if the level starts in play, passes the level's settings to
 * the managers and takes the menu manager through a loading state into the starting one. That
 * change comes last because it sets off the scene's initialisation, by which time the earlier
 * steps must be done.
 */
#include "framework/boot/level_loader.h"

#include "engine/io/system.h"
#include "framework/boot/all_managers.h"
#include "framework/camera/configuration_manager.h"
#include "framework/camera/paintings_camera.h"
#include "level/zezo/logic_zezo.h"
#include "terrain/ground/terrain.h"

namespace {

template <class Manager>
Ref<JX_Manager> CreateIfMissing(const engine::Template& manager) {
    // None means that the manager was there already, which tells the caller not to initialise it
    // again.
    return Manager::Instance ? nullptr : CreateManager(manager);
}

void SelectDefaultLanguageOnce() {
    auto& profiles = *JX_ProfileManager::Instance;
    // The flag keeps a later visit to the main menu from replacing the language with the system's
    // again.
    if (profiles.hasSelectedDefaultLanguage) return;
    const std::string systemLanguage = engine::GetSystem().Language();
    JX_TextManager::Instance->SetSelectedLanguage(JX_LevelLoader::GetLanguageBySystemLanguage(systemLanguage));
    profiles.hasSelectedDefaultLanguage = true;
    profiles.SaveMetaProfileData();
}

}  // namespace

void JX_LevelLoader::Describe(engine::Schema<JX_LevelLoader>& schema) {
    using Self = JX_LevelLoader;
    schema.Field("managers", &Self::managers)
        .Required("zezo", &Self::zezo)
        .Required("babyZezo", &Self::babyZezo)
        .Field("startingGameState", &Self::startingGameState)
        .Field("cameraMode", &Self::cameraMode)
        .Field("levelNumber", &Self::levelNumber)
        .Field("zezoType", &Self::zezoType)
        .Field("zezoTypeChallenge", &Self::zezoTypeChallenge)
        .Field("zezoTypeAfterTutorial", &Self::zezoTypeAfterTutorial)
        .Field("isTutorialLevel", &Self::isTutorialLevel)
        .Field("song", &Self::song)
        .Field("forceRestartSong", &Self::forceRestartSong)
        .Field("forceBlackBorders", &Self::forceBlackBorders)
        .Field("paintedOnMagentaSpriteColor", &Self::paintedOnMagentaSpriteColor)
        .Field("levelTemperature", &Self::levelTemperature)
        .Field("levelDisabledTerrainConnectionsA", &Self::levelDisabledTerrainConnectionsA)
        .Field("levelDisabledTerrainConnectionsB", &Self::levelDisabledTerrainConnectionsB)
        .Rule("needs its disabled terrain connections in pairs", [](const Self& loader) {
            return loader.levelDisabledTerrainConnectionsA.size() == loader.levelDisabledTerrainConnectionsB.size();
        });
}

Language JX_LevelLoader::GetLanguageBySystemLanguage(std::string_view englishName) {
    // A name that matches no member becomes English. So do "Internet" and "Error", which parse but
    // are not accepted as a choice.
    const Language language = engine::ParseEnum<Language>(englishName).value_or(Language::English);
    return language == Language::Internet || language == Language::Error ? Language::English : language;
}

void JX_LevelLoader::OnStart() {
    CreateMissingManagers();
    StartManagers();
    JX_GameWorldManager::Instance->SetIsTutorialLevel(isTutorialLevel);
    // Goes by the level's own starting state, even when the world manager supplies another for
    // SetInitialGameState.
    if (startingGameState == GameState::Playing) CreateZezoObject();
    ApplyLevelSettings();
    SetInitialGameState();
}

void JX_LevelLoader::CreateMissingManagers() const {
    // When the managers all exist already, these are all none and the loop below initialises
    // nothing.
    const auto text = CreateIfMissing<JX_TextManager>(managers.textManager);
    const auto audio = CreateIfMissing<JX_AudioManager>(managers.audioManager);
    const auto input = CreateIfMissing<JX_InputManager>(managers.inputManager);
    const auto social = CreateIfMissing<JX_SocialNetworkManager>(managers.socialNetworkManager);
    const auto camera = CreateIfMissing<JX_GameCamera>(managers.gameCamera);
    const auto screens = CreateIfMissing<JX_ScreenManager>(managers.screenManager);
    const auto hud = CreateIfMissing<JX_HudManager>(managers.hudManager);
    const auto menus = CreateIfMissing<JX_MenuManager>(managers.menuManager);
    const auto brushes = CreateIfMissing<JX_BrushManager>(managers.brushManager);
    const auto physics = CreateIfMissing<JX_PhysicsManager>(managers.physicsManager);
    const auto profiles = CreateIfMissing<JX_ProfileManager>(managers.profileManager);
    const auto world = CreateIfMissing<JX_GameWorldManager>(managers.gameWorldManager);
    const auto profiler = CreateIfMissing<JX_Profiler>(managers.profiler);

    // Selecting a profile hands its settings to the other managers, so they are initialised first.
    for (const auto manager :
         {text, audio, input, social, camera, screens, hud, menus, brushes, physics, world, profiles, profiler}) {
        if (manager) manager->Initialize();
    }
    // The paint's camera copies the game camera's projection, so it follows that camera's
    // initialisation and is skipped when the camera was not made here.
    if (camera) JX_PaintingsCamera::Instance->Initialize();
}

void JX_LevelLoader::CreateZezoObject() const {
    auto& world = *JX_GameWorldManager::Instance;
    // The flags are compared whole: Challenge and AfterTutorial each pick their own type, and
    // other values take zezoType.
    const ZezoType wanted = world.GetCurrentLevelFlags() == LevelFlags::Challenge       ? zezoTypeChallenge
                            : world.GetCurrentLevelFlags() == LevelFlags::AfterTutorial ? zezoTypeAfterTutorial
                                                                                        : zezoType;
    // A level after the tutorial with zezoTypeAfterTutorial set to BabyZezo gets the baby until
    // ClearedLevelWithBabyZezoTransform has happened, and the ordinary Zezo from then on.
    const bool isBaby =
        wanted == ZezoType::BabyZezo && !world.EventHappened(GameEvent::ClearedLevelWithBabyZezoTransform);
    const auto object = engine::Instantiate(isBaby ? babyZezo : zezo, Vec3(0, 0, world.zezoZ), Quat());
    // OnCreate has run inside Instantiate, but OnStart comes later in the same start pass, when
    // the world manager already knows the object.
    world.SetZezo(object->GetComponent<JX_LogicZezo>(), isBaby ? ZezoType::BabyZezo : ZezoType::Zezo);
}

void JX_LevelLoader::ApplyLevelSettings() const {
    auto& screens = *JX_ScreenManager::Instance;
    // Worked out from the default each time, so that borders forced by one level do not carry over
    // to the next.
    screens.usingBlackBorders = screens.usingBlackBordersDefault || forceBlackBorders;
    JX_ConfigurationManager::GetInstance()->UpdateResolution();

    auto& world = *JX_GameWorldManager::Instance;
    world.SetCameraMode(cameraMode, false);
    world.SetHasPaintedOnMagentaSpriteColor(paintedOnMagentaSpriteColor);
    world.SetLevelTemperature(levelTemperature);

    JX_PhysicsManager::Instance->SetLevelDisabledTerrainConnections(levelDisabledTerrainConnectionsA,
                                                                    levelDisabledTerrainConnectionsB);
    JX_AudioManager::Instance->PlaySong(song);
    if (forceRestartSong) JX_AudioManager::Instance->RestartSong();
}

void JX_LevelLoader::SetInitialGameState() const {
    using enum GameState;
    const auto& world = *JX_GameWorldManager::Instance;
    auto& menus = *JX_MenuManager::Instance;
    const GameState state =
        world.HasToSetNextLevelStartingGameState() ? world.GetNextLevelStartingGameState() : startingGameState;

    // Entering a loading state is what makes the world manager initialise the scene.
    if (state == Playing || state == Minigame) {
        // Set before the loading state, so that the number is in place when the scene is
        // initialised. For a Minigame with levelNumber 12, the number becomes 12 and the state
        // goes to LoadingPlayMode, then to Minigame.
        menus.currentLevelNumber = levelNumber;
        menus.SetGameState(LoadingPlayMode);
    } else if (state == CutSceneStoryTelling) {
        menus.SetGameState(LoadingCutSceneStoryTelling);
    } else if (JX_MenuManager::IsMenuMode(state)) {
        menus.SetGameState(LoadingMenuMode);
    } else {
        return;
    }

    // Falls between the loading state and the menu, so that the language is chosen before the menu
    // opens.
    if (state == MainMenu) SelectDefaultLanguageOnce();
    menus.SetGameState(state);
    if (state == MainMenu) {
        menus.ForceMainMenuOutSideVoid();
        menus.StartingMenuForFirstTime();
    }
}
