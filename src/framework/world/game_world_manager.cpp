/*
 * Runs the frame of a level in a fixed order: camera, physics, input, painting, logic and then
 * audio. OnUpdate stops early while a level loads or before StartUpdating, and a pause or a zero
 * time step holds back physics and logic but not camera, input or audio. Flags ask for a reset, a
 * mode switch or a level change, which then happens at the end of OnUpdate or in OnLateUpdate, the
 * first two once the curtain is opaque. Pausing and the arrival of the Zezo both affect the input.
 */
#include "framework/world/game_world_manager.h"

#include <algorithm>

#include "enemies/background/logic_backgorund_manager.h"
#include "engine/io/display.h"
#include "engine/scene/guard.h"
#include "framework/camera/game_camera.h"
#include "framework/graphics/game_colors.h"
#include "framework/logic/logic.h"
#include "framework/messages.h"
#include "hud/curtain/hud_loading.h"
#include "hud/debug/hud_beta_debug.h"
#include "hud/input/input_manager.h"
#include "level/auto_paint/logic_auto_paint_manager.h"
#include "level/zezo/logic_zezo.h"
#include "menus/achievements/achievement_checker.h"
#include "menus/links/internet_ad_loader.h"
#include "menus/menu_manager.h"
#include "scenery/spawners/spawner_magenta_manager.h"
#include "services/audio/audio_manager.h"
#include "terrain/paint/brush_manager.h"
#include "terrain/physics/physics_manager.h"

namespace {

constexpr float kMaxTimePlayed = 5000;  // seconds

}  // namespace

void JX_GameWorldManager::Describe(engine::Schema<JX_GameWorldManager>& schema) {
    using Self = JX_GameWorldManager;
    schema.Field("startingLevel", &Self::startingLevel)
        .Field("firstLevel", &Self::firstLevel)
        .Field("lastLevel", &Self::lastLevel)
        .Field("levelNumbers", &Self::levelNumbers)
        .Field("pulseTime", &Self::pulseTime)
        .Field("skipPhysicsFramesAtReset", &Self::skipPhysicsFramesAtReset)
        .Field("numberOfToughUpdateFrames", &Self::numberOfToughUpdateFrames)
        .Field("forceNoSoundsBetweenLoads", &Self::forceNoSoundsBetweenLoads)
        .Field("zezoZ", &Self::zezoZ)
        .Field("burnColor", &Self::burnColor)
        .Field("paintElectricityPrefab", &Self::paintElectricityPrefab)
        .Field("iceParticle", &Self::iceParticle)
        .Field("bounceParticle", &Self::bounceParticle)
        .Field("stickedParticle", &Self::stickedParticle)
        .Field("fireParticle", &Self::fireParticle)
        .Field("sparkParticle", &Self::sparkParticle)
        .Field("jumpParticle", &Self::jumpParticle)
        .Field("cursorParticle", &Self::cursorParticle)
        .Field("preCreatedIceParticles", &Self::preCreatedIceParticles)
        .Field("preCreatedBounceParticles", &Self::preCreatedBounceParticles)
        .Field("preCreatedPaintParticles", &Self::preCreatedPaintParticles)
        .Field("preCreatedStickedParticles", &Self::preCreatedStickedParticles)
        .Field("preCreatedFireParticles", &Self::preCreatedFireParticles)
        .Field("preCreatedSparkParticles", &Self::preCreatedSparkParticles)
        .Field("preCreatedStickedFloorParticles", &Self::preCreatedStickedFloorParticles)
        .Field("preCreatedJumpParticles", &Self::preCreatedJumpParticles)
        .Field("preCreatedCursorParticles", &Self::preCreatedCursorParticles)
        .Field("hideCursor", &Self::hideCursor)
        .Field("isJapaneseVersion", &Self::isJapaneseVersion)
        .Field("disableSoundVolumeModifications", &Self::disableSoundVolumeModifications)
        .Field("debugging", &Self::debugging)
        .Field("debuggingLevelFlags", &Self::debuggingLevelFlags)
        .Field("debuggingSounds", &Self::debuggingSounds)
        .Field("isBeta", &Self::isBeta)
        .Field("checkingZ", &Self::checkingZ)
        .Field("allowCheats", &Self::allowCheats)
        .Field("autochangelevels", &Self::autochangelevels)
        .Field("autoChangeScreens", &Self::autoChangeScreens);
}

JX_GameWorldManager::JX_GameWorldManager()
    : autoPaintManager(std::make_unique<JX_LogicAutoPaintManager>()),
      internetAdLoader(std::make_unique<JX_InternetAdLoader>()),
      achievementChecker(std::make_unique<AchievementChecker>()),
      backGorundManager(std::make_unique<JX_LogicBackgorundManager>()),
      spawnerMagentaManager(std::make_unique<JX_SpawnerMagentaManager>()) {}

// Defined here, where the types held by the unique_ptr members are complete, as destroying them
// requires.
JX_GameWorldManager::~JX_GameWorldManager() = default;

void JX_GameWorldManager::Initialize() {
    // The base clears canStartUpdating, which holds most of OnUpdate back until StartUpdating is
    // called.
    JX_Manager::Initialize();
    if (JX_HudBetaDebug::Instance) JX_HudBetaDebug::Instance->Initialize();
    gameColors = GetComponentInChildren<JX_GameColors>();
    if (debugging) currentLevelFlag = debuggingLevelFlags;
    internetAdLoader->Initialize();
    achievementChecker->Initialize();
    engine::GetDisplay().qualityLevel = 0;
}

void JX_GameWorldManager::OnUpdate() {
    if (isLoadingLevelAsync) {
        if (engine::SceneLoadStatus() == engine::SceneLoad::Failed) RecoverFromFailedLoad();
        return;
    }
    playedCocorainShotThisFrame = false;
    if (!canStartUpdating) return;

    internetAdLoader->Update();
    autoPaintManager->ResetNumRepaintsThisFrame();
    JX_GameCamera::Instance->UpdateCamera();
    if (!isPaused) {
        UpdatePulse();
        UpdateTimePlayed();
    }

    // Physics comes before input, so a stroke acts on bodies in the frame after it is painted.
    if (currentPhysicsFramesToSkip > 0) --currentPhysicsFramesToSkip;
    // The counter has already gone down in this frame, so one set to 3 skips two updates, at 2 and
    // 1, and lets physics run in the third, at 0. It also runs down while paused.
    if (CanUpdatePhysics()) JX_PhysicsManager::Instance->UpdatePhysics();
    // Comes before UpdateInput, so that input given back here is enabled for this frame's update.
    ReleaseInputOnceZezoHasAppeared();
    JX_InputManager::Instance->UpdateInput();
    JX_BrushManager::Instance->UpdateMouse();

    if (engine::DeltaTime() > 0 && !isPaused) {
        if (zezo) zezo->UpdateZezoMovements();
        UpdateLogic();
        achievementChecker->Update();
    }
    JX_AudioManager::Instance->UpdateAudio();
    // Waits for the opaque curtain, which hides the jump, and comes last so that the frame's logic
    // has finished.
    if (isReturningToLastCheckPoint && JX_HudLoading::Instance->IsOpaque()) ResetLevel();
}

void JX_GameWorldManager::OnLateUpdate() {
    if (activateChangeMode && JX_HudLoading::Instance->IsOpaque()) SwitchMode();
    if (loadAnotherLevel) ChangeLevel();
}

bool JX_GameWorldManager::CanUpdatePhysics() const {
    const GameState state = JX_MenuManager::Instance->GetGameState();
    return engine::DeltaTime() > 0 && !isPaused && currentPhysicsFramesToSkip <= 0 &&
           (state == GameState::Playing || state == GameState::Minigame);
}

void JX_GameWorldManager::UpdateLogic() {
    const auto isNearZezo = [this](const JX_Logic& logic) {
        // Inclusive, and widened by each logic's own offset: a radium of 20 and an offset of 5
        // reach 25.
        return glm::distance(GetZezoPosition(), logic.GetPositionToCheckPhysicsRadium()) <=
               JX_PhysicsManager::Instance->physicsUpdateRadium + logic.radiumOffset;
    };
    logicObjects.ForEach([&](JX_Logic& logic) {
        engine::Guard(logic, [&] {
            // The distance is measured only for logic that asks for it; the rest updates wherever
            // it is.
            if (!logic.updateOnlyIfInsidePhysicsRadium || isNearZezo(logic)) logic.UpdateLogic();
        });
    });
}

// The curtain lifts while the Zezo is still arriving, and a press made then would be lost to it. A pause meanwhile
// gives the input back at once, since its menu needs it.
void JX_GameWorldManager::HoldInputWhileZezoAppears() {
    if (!zezo || !zezo->IsAppearing()) return;
    isHoldingInputWhileZezoAppears = true;
    JX_InputManager::Instance->SetInputEnabled(false);
}

void JX_GameWorldManager::ReleaseInputOnceZezoHasAppeared() {
    // The flag comes first so that input disabled for another reason is not switched on here. A
    // Zezo that is gone counts as arrived, or the input would stay held.
    if (!isHoldingInputWhileZezoAppears || (zezo && zezo->IsAppearing() && !isPaused)) return;
    isHoldingInputWhileZezoAppears = false;
    JX_InputManager::Instance->SetInputEnabled(true);
}

void JX_GameWorldManager::UpdatePulse() {
    currentPulseTime += engine::DeltaTime();
    // With a pulseTime of 0.5 and steps of 0.2 the sum reaches 0.6 at the third step, which
    // becomes the pulse. The spare 0.1 is dropped, so the next pulse again needs the full 0.5.
    isPulseFrame = currentPulseTime >= pulseTime;
    if (isPulseFrame) currentPulseTime = 0;
}

void JX_GameWorldManager::ResetPulseTime() {
    currentPulseTime = 0;
    // Makes the reset itself a pulse; the next UpdatePulse takes it back unless its step alone
    // fills pulseTime.
    isPulseFrame = true;
}

void JX_GameWorldManager::UpdateTimePlayed() {
    // Time in the menu is not counted, and the sum stops at the limit: 4999.9 plus 0.2 gives 5000.
    if (!isMenuMode)
        currentProfileTimePlayed = std::min(currentProfileTimePlayed + engine::DeltaTime(), kMaxTimePlayed);
}

// Hands out start frames in turn, so that successive callers are spread over the cycle: with 4
// frames, 3 is followed by 4 % 4 = 0. A negative count pins the result at 0.
int JX_GameWorldManager::GetInitialToughUpdateFrame() {
    ++currentToughUpdateFrame;
    if (numberOfToughUpdateFrames > 0) currentToughUpdateFrame %= numberOfToughUpdateFrames;
    if (numberOfToughUpdateFrames < 0) currentToughUpdateFrame = 0;
    return currentToughUpdateFrame;
}

void JX_GameWorldManager::Pause() {
    // Tested before isPaused is set, so a repeated Pause does not pause the camera again.
    if (!isPaused) JX_GameCamera::Instance->Pause();
    isPaused = true;
    JX_InputManager::Instance->DisableControl();
    SendToLogicObjects(msg::Pause);
    JX_AudioManager::Instance->Pause();
}

void JX_GameWorldManager::Unpause() {
    isPaused = false;
    JX_InputManager::Instance->EnableControl();
    SendToLogicObjects(msg::Unpause);
    JX_AudioManager::Instance->Unpause();
    // A pause gives held input back, so if the Zezo is still appearing it has to be held again,
    // after control has been enabled.
    HoldInputWhileZezoAppears();
}

void JX_GameWorldManager::SendToLogicObjects(engine::Message<> message) {
    // Sent once for each logic, so an object with two registered logics gets the message twice.
    logicObjects.ForEach([&](JX_Logic& logic) { logic.Owner().Send(message); });
}
