#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/camera/camera_mode.h"
#include "framework/manager.h"
#include "framework/world/level_flags.h"
#include "framework/world/level_temperature.h"
#include "framework/world/logic_list.h"
#include "framework/world/particle_anchor.h"
#include "framework/world/particle_type.h"
#include "framework/world/zezo_type.h"
#include "terrain/terrain_color.h"

namespace engine {
class Material;
}
class AchievementChecker;
class JX_GameColors;
class JX_InternetAdLoader;
class JX_LogicAutoPaintManager;
class JX_LogicBackgorundManager;
class JX_LogicCheckPoint;
class JX_LogicParticle;
class JX_LogicZezo;
class JX_Physics;
class JX_Quad;
class JX_Screen;
class JX_SpawnerMagentaManager;
class JX_Terrain;
enum class Achievements;
enum class ExtrasUnviewedArtGalleryEvents;
enum class ExtrasUnviewedMinigameEvents;
enum class GameEvent;
enum class GameState;
enum class Orientation;
enum class RambleType;
enum class SettingsUnviewedElements;
enum class UnlockedArtGallery;
enum class UnlockedMinigames;

/// Runs the frame and the life of each level: its start, its resets, its pauses and the change to the next. It is also
/// the desk at which game objects ask for particles, sounds, progress and other objects.
class JX_GameWorldManager : public JX_Manager {
public:
    static inline Ref<JX_GameWorldManager> Instance;
    static void Describe(engine::Schema<JX_GameWorldManager>& schema);

    JX_GameWorldManager();
    ~JX_GameWorldManager() override;

    // The frame.
    void OnCreate() override { Instance = this; }
    void OnUpdate() override;
    void OnLateUpdate() override;
    void Initialize() override;
    void UpdateLogic();
    void Pause();
    void Unpause();
    bool IsPaused() const { return isPaused; }
    bool IsPulseFrame() const { return isPulseFrame; }
    void ResetPulseTime();
    float GetTimePlayed() const { return currentProfileTimePlayed; }
    void SetTimePlayed(float seconds) { currentProfileTimePlayed = seconds; }
    /// Where an object starts its count of frames between heavy updates, so that they fall on different frames.
    int GetInitialToughUpdateFrame();

    // Changing level. A request is carried out when the frame ends.
    void LoadLevel(std::string level, bool changeSong);
    void LoadLevel(std::string level, bool changeSong, GameState startingGameState);
    /// Reloads the level in the other of normal and challenge mode, behind a white curtain.
    void ActivateChangeMode();
    /// Loads the level again as its challenge, or as the normal one.
    void SwitchMode();
    bool IsLoadingAnotherLevel() const { return loadAnotherLevel; }
    bool HasToSetNextLevelStartingGameState() const { return setNextLevelStartingGameState; }
    GameState GetNextLevelStartingGameState() const { return nextLevelStartingGameState; }
    const std::string& GetFirstLevel() const { return firstLevel; }
    bool IsLastLevel() const { return engine::SceneName() == lastLevel; }
    /// Whether an object outlives its level.
    static bool IsPersistent(Ref<Object> object);
    static bool IsPaint(Ref<Object> object);
    static bool BelongsToZezo(Ref<Object> object);

    // The level.
    void InitializeLevel(int levelNumber, bool isCutSceneStoryTelling);
    void InitializeMenuMode();
    /// Returns everything to the current checkpoint at once.
    void ResetLevel();
    void ResetAndReturnToLastCheckPoint(bool fading);
    void SetCurrentCheckPoint(Ref<JX_LogicCheckPoint> checkPoint);
    Ref<JX_LogicCheckPoint> GetCurrentCheckPoint() const { return currentCheckPoint; }
    /// Also true without a checkpoint.
    bool IsCurrentCheckPointStartingCheckPoint() const;
    Vec3 GetCurrentCheckPointRespawnPosition() const;
    int GetLevelNumber() const { return currentLevelNumber; }
    int GetWorld() const { return currentLevelNumber / 100; }
    LevelFlags GetCurrentLevelFlags() const { return currentLevelFlag; }
    void SetCurrentLevelFlags(LevelFlags flags) { currentLevelFlag = flags; }
    LevelTemperature GetLevelTemperature() const { return levelTemperature; }
    void SetLevelTemperature(LevelTemperature temperature) { levelTemperature = temperature; }
    bool IsTutorialLevel() const { return isTutorialLevel; }
    void SetIsTutorialLevel(bool tutorial) { isTutorialLevel = tutorial; }
    bool IsChallengeModeActivated() const { return challengeModeActivated; }
    void SetChallengeModeActivated(bool activated) { challengeModeActivated = activated; }

    // The camera and the rooms.
    CameraMode GetCameraMode() const;
    void SetCameraMode(CameraMode mode, bool createStuffForCameraMode);
    int GetCurrentScreenNumber() const;
    bool IsLastScreen() const;
    void OnScreenChange(Ref<JX_Screen> newScreen);

    // The Zezo.
    void SetZezo(Ref<JX_LogicZezo> newZezo, ZezoType zezoType);
    /// Swaps the Zezo for its other form: the given object, or else the spare, or else a new one.
    void SetZezoType(ZezoType zezoType, Ref<Object> newZezoGameObject = nullptr);
    void SetReusedZezo(Ref<Object> object, ZezoType zezoType);
    void SetZezoEnabled(bool enabled) { SetZezoEnabled(enabled, zezo); }
    void SetZezoEnabled(bool enabled, Ref<JX_LogicZezo> logicZezo);
    bool IsZezoEnabled() const { return isZezoEnabled; }
    Ref<JX_LogicZezo> GetZezo() const { return zezo; }
    ZezoType GetZezoType() const { return currentZezoType; }
    /// The origin in menus and wherever there is no Zezo.
    Vec3 GetZezoPosition() const;
    bool IsZezo(Ref<JX_Physics> body) const;
    Ref<JX_Terrain> GetCurrentTerrain() const;

    // Objects.
    /// Instantiates, initialises and by default resets an object, and enrols its logic and its sounds.
    Ref<Object> CreateGameObject(Ref<Object> original, Vec3 position = {}, Quat rotation = {}, bool reset = true);
    void RecycleGameObject(Ref<Object> object, Vec3 position, Quat rotation = {});
    void DestroyGameObject(Ref<Object> object, bool immediate);
    void AddGameWorldManagerStuff(Ref<Object> object);
    void AddLogicObject(Ref<JX_Logic> logic, bool hasToSort);
    void RemoveLogicObject(Ref<JX_Logic> logic) { logicObjects.Remove(logic); }
    // To a whole tree, children first.
    static void SendMessageInitialize(Ref<Object> object);
    static void SendMessageReset(Ref<Object> object);

    // Particles.
    /// Starts a free particle of the pool, which grows if it has none. An empty animation keeps the particle's own.
    Ref<JX_LogicParticle> InitParticle(ParticleType type, ParticleAnchor anchor, Vec3 position, Quat rotation,
                                       float scale, std::string_view particleAnimation = {});
    void FinishAllParticles();
    void FinishAllCursorParticles();
    int GetNumberOfPaintParticles() const;

    // Painting.
    /// Whether a stamp may be painted. An auto-paint zone that it touches gives its colour in `spritePaintingColor`.
    bool CheckPaintingStuff(TerrainColor paintingColor, const JX_Quad& paintQuad, bool ignoreAutoPaints,
                            TerrainColor& spritePaintingColor, bool ignoreBackgorunds);
    // A checkpoint's wipe of all paint.
    void StartCheckPointEffect(int checkPointId, Ref<JX_LogicCheckPoint> checkPoint);
    void UpdateCheckPointEffect();
    void EndCheckPointEffect(int checkPointId);
    bool IsPerformingCheckPointRemoveAllPaintings() const;
    void RepaintAutoPaintsOfTerrain(Ref<JX_Terrain> terrain, const JX_Quad& totalRemovedPaintQuad);
    void RepaintMarkedAutoPaints(Ref<JX_Terrain> terrain, const JX_Quad& totalRemovedPaintQuad);
    bool HasPermanentAutoPaints(Ref<JX_Terrain> terrain) const;
    void SetAllAutoPaintsFlashing(bool flashing);
    bool HasActivatedBackGorundsLastFrame() const;
    void UpdateBackGorunds();
    TerrainColor GetHasPaintedOnMagentaSpriteColor() const { return hasPaintedOnMagentaSpriteColor; }
    void SetHasPaintedOnMagentaSpriteColor(TerrainColor color) { hasPaintedOnMagentaSpriteColor = color; }

    // Colours.
    Color GetBurningColor(float perc) const { return burnColor * perc; }
    /// The ink that the current world teaches.
    TerrainColor GetWorldColor() const;
    Color GetZezoAuraColor(TerrainColor color) const;
    Color GetWorldAssetColor() const;
    Color GetAssetColor(TerrainColor color) const;
    // The chosen ink's neighbours on the palette.
    TerrainColor GetNextColor() const;
    TerrainColor GetPreviousColor() const;

    // The selected profile's progress. Whatever sets or removes answers whether that changed anything.
    bool EventHappened(GameEvent event) const;
    /// A new event also brings about whatever follows from it.
    bool SetGameEventHappened(GameEvent event);
    static GameEvent AchievementToEvent(Achievements achievement);
    bool SetAchievement(Achievements achievement);
    bool SetUnlockedMinigameHappened(UnlockedMinigames minigame);
    bool UnlockedMinigameHappened(UnlockedMinigames minigame) const;
    bool RemoveUnlockedMinigameHappened(UnlockedMinigames minigame);
    int GetUnlockedMinigameCount() const;
    bool SetUnlockedArtGalleryHappened(UnlockedArtGallery picture);
    bool UnlockedArtGalleryHappened(UnlockedArtGallery picture) const;
    bool RemoveUnlockedArtGalleryHappened(UnlockedArtGallery picture);
    int GetUnlockedArtGalleryCount() const;
    bool SetUnviewedMinigame(ExtrasUnviewedMinigameEvents minigame);
    bool UnviewedMinigameHappened(ExtrasUnviewedMinigameEvents minigame) const;
    bool RemoveUnviewedMinigameHappened(ExtrasUnviewedMinigameEvents minigame);
    int GetUnviewedMinigameCount() const;
    bool SetUnviewedArtGallery(ExtrasUnviewedArtGalleryEvents picture);
    bool UnviewedArtGalleryHappened(ExtrasUnviewedArtGalleryEvents picture) const;
    bool RemoveUnviewedArtGalleryHappened(ExtrasUnviewedArtGalleryEvents picture);
    int GetUnviewedArtGalleryCount() const;
    bool SetUnviewedSettings(SettingsUnviewedElements element);
    bool UnviewedSettingsHappened(SettingsUnviewedElements element) const;
    bool RemoveUnviewedSettingsHappened(SettingsUnviewedElements element);
    int GetUnviewedSettingsCount() const;
    bool GetUnlockedOldSongs() const;

    // Animations that the level selection owes the player.
    void DoClearedLevelInChallengeModeAnimation(int levelNumber);
    void DoneClearedLevelInChallengeModeAnimation() { doClearedLevelInChallengeModeAnimation = false; }
    bool IsDoingClearedLevelInChallengeModeAnimation() const { return doClearedLevelInChallengeModeAnimation; }
    bool HasToDoClearedInChallengeModeAnimation(int levelNumber) const;
    void SetHasDoneLastChallengeModeLevelAnimation() { hasToDoLastChallengeModeLevelAnimation = false; }

    // Sounds and devices.
    bool PlayFx(std::string_view name, Ref<Object> source, bool ignorePosition = false, bool fadeIn = false);
    void StopFx(std::string_view name, Ref<Object> source, bool fadeOut = false);
    void StopVoice(std::string_view name, Ref<Object> source, bool fadeOut = false);
    bool IsFxPlaying(std::string_view name, Ref<Object> source) const;
    void PreventFxFromPausing(std::string_view name, Ref<Object> source);
    bool IsPlayFXEnabled() const;
    void FadeOutSong();
    void ActivateRamble(RambleType ramble, bool gamepadIf2players, bool controller2, float timeToPlay);
    void SetMouseVisible(bool visible);
    Orientation GetOrientation() const;
    bool GetFullscreen() const { return mFullscreen; }
    void ActivateFullscreen() { SetFullscreen(true); }
    void DeactivateFullscreen() { SetFullscreen(false); }

    // Debugging.
    void SetGodMode(bool activated);
    bool IsGodModeActivated() const { return godModeActivated; }
    void TeleportToScreen(int id);
    void TeleportToNextScreen();

    float zezoZ = -6.5f;

    bool isMenuMode = false;
    /// Lets a row of cannons make one sound between them.
    bool playedCocorainShotThisFrame = false;
    float currentProfileTimePlayed = 0;  // seconds
    bool hasToDoUnclockLastLevelAnimation = false;
    bool hasPromptedRateApplication = false;

    std::string startingLevel = "Menu";
    /// All levels in the order of play.
    std::vector<int> levelNumbers;
    /// 0 never wraps the count; -1 makes every frame a heavy one.
    int numberOfToughUpdateFrames = 5;
    bool forceNoSoundsBetweenLoads = true;
    engine::Template paintElectricityPrefab;
    std::shared_ptr<engine::Material> worldPaintParticleMaterial;

    std::unique_ptr<JX_LogicAutoPaintManager> autoPaintManager;
    std::unique_ptr<JX_InternetAdLoader> internetAdLoader;

    bool debugging = true;
    LevelFlags debuggingLevelFlags = LevelFlags::Normal;
    bool isBeta = true;
    bool allowCheats = true;
    bool hideCursor = true;
    bool debuggingSounds = true;
    bool autochangelevels = false;
    bool autoChangeScreens = false;
    bool disableSoundVolumeModifications = false;
    bool isJapaneseVersion = true;

private:
    using ParticlePool = std::vector<Ref<JX_LogicParticle>>;
    struct ParticleKind;

    template <class... Args>
    void Trace(fmt::format_string<Args...> format, Args&&... arguments) const {
        if (debugging) engine::LogInfo(format, std::forward<Args>(arguments)...);
    }

    void UpdatePulse();
    void UpdateTimePlayed();
    void HoldInputWhileZezoAppears();
    void ReleaseInputOnceZezoHasAppeared();
    bool CanUpdatePhysics() const;
    void SendToLogicObjects(engine::Message<> message);

    void ChangeLevel();
    void RecoverFromFailedLoad();
    void DestroyAllNonPersistentGameObjects();

    void CheckLevelFlags();
    void InitializeGameObjects(bool isCutSceneStoryTelling);
    void InitializeAllLogicGameObjects();
    Ref<JX_LogicCheckPoint> FindStartingCheckPoint();
    void RecordModesIn(JX_LogicCheckPoint& checkPoint) const;
    void RespawnZezo();

    Ref<Object> ProvideZezo(ZezoType zezoType, Ref<JX_LogicZezo> oldZezo);
    void TakeOverFrom(Ref<JX_LogicZezo> oldZezo);
    void EnableZezo(Ref<JX_LogicZezo> logicZezo);
    void DisableZezo(Ref<JX_LogicZezo> logicZezo);

    ParticleKind KindOf(ParticleType type);
    Ref<JX_LogicParticle> CreateParticle(const ParticleKind& kind, Vec3 position, Quat rotation);
    void InitializeLevelParticles();

    void ApplyConsequences(GameEvent event);
    void SetFullscreen(bool fullscreen);
    void CheckZ() const;

    Ref<JX_LogicZezo> zezo;
    ZezoType currentZezoType = ZezoType::Zezo;
    bool isZezoEnabled = true;
    Ref<JX_LogicCheckPoint> currentCheckPoint;

    /// World × 100 + the level's place in it.
    int currentLevelNumber = 0;
    LevelFlags currentLevelFlag = LevelFlags::Normal;
    LevelTemperature levelTemperature = LevelTemperature::Normal;
    bool isTutorialLevel = false;
    bool challengeModeActivated = false;
    bool isPaused = false;
    bool doClearedLevelInChallengeModeAnimation = false;
    std::string firstLevel = "World00-Level01";
    bool godModeActivated = false;

    LogicList logicObjects;
    std::unique_ptr<AchievementChecker> achievementChecker;
    std::unique_ptr<JX_LogicBackgorundManager> backGorundManager;
    std::unique_ptr<JX_SpawnerMagentaManager> spawnerMagentaManager;
    Ref<JX_GameColors> gameColors;
    Color burnColor{0.6f, 0, 0, 0};

    float pulseTime = 0;  // seconds
    float currentPulseTime = 0;
    bool isPulseFrame = false;
    int skipPhysicsFramesAtReset = 2;
    int currentPhysicsFramesToSkip = 0;
    int currentToughUpdateFrame = 0;
    bool isReturningToLastCheckPoint = false;
    bool isHoldingInputWhileZezoAppears = false;

    bool loadAnotherLevel = false;
    bool isLoadingLevelAsync = false;
    std::string loadLevelName;
    std::string lastLevel = "World05-LevelVoid";
    bool changeSongAfterLoadLevel = false;
    bool setNextLevelStartingGameState = false;
    GameState nextLevelStartingGameState{};
    bool activateChangeMode = false;

    Ref<Object> reusedZezo;
    ZezoType reusedZezoType = ZezoType::Zezo;
    float initialZezoMaxSpeedX = 0;

    ParticlePool iceParticles, bounceParticles, paintParticles, stickedParticles, fireParticles, sparkParticles,
        stickedFloorParticles, jumpParticles, cursorParticles;
    engine::Template iceParticle, bounceParticle, stickedParticle, fireParticle, sparkParticle, jumpParticle,
        cursorParticle;
    int preCreatedIceParticles = 1;
    int preCreatedBounceParticles = 1;
    int preCreatedPaintParticles = 20;
    int preCreatedStickedParticles = 1;
    int preCreatedFireParticles = 1;
    int preCreatedSparkParticles = 0;
    int preCreatedStickedFloorParticles = 1;
    int preCreatedJumpParticles = 1;
    int preCreatedCursorParticles = 10;
    bool hasCreatedPersistentParticles = false;

    bool checkPointIsPerformingRemovingAllPaintings = false;
    int checkPointPerformingAllPaintingsId = 0;
    Ref<JX_LogicCheckPoint> checkPointPerformingRemoveAllPaintings;
    TerrainColor hasPaintedOnMagentaSpriteColor = TerrainColor::NonTraspasableNonPaintable;

    int clearedLevelInChallengeModeAnimationNumber = 0;
    bool hasToDoLastChallengeModeLevelAnimation = false;
    bool mFullscreen = false;
    bool checkingZ = true;
};
