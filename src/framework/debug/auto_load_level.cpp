/*
 * Accumulates time while automatic level changes are on, and takes a step whenever the screen
 * interval has passed. A step leaves the level if a limit has been reached, then may teleport to
 * the next screen and play a random sound, as the world manager's flags direct.
 */
#include "framework/debug/auto_load_level.h"

#include "framework/world/game_world_manager.h"
#include "level/flow/logic_change_level.h"
#include "services/audio/audio_manager.h"

namespace {

constexpr float kSecondsPerScreen = 0.3f;
constexpr float kSecondsPerLevel = 3.5f;
constexpr int kScreensPerLevel = 10;
constexpr int kRandomSoundRange = 100;

}  // namespace

void AutoLoadLevel::Describe(engine::Schema<AutoLoadLevel>& schema) {
    schema.Extends<JX_Logic>()
        .Field("loadAConcreteLevel", &AutoLoadLevel::loadAConcreteLevel)
        .Field("level", &AutoLoadLevel::level);
}

void AutoLoadLevel::Initialize() {
    JX_Logic::Initialize();
    time = totalTime = 0;
    changeScreenCount = 0;
}

// The work is a side effect: the state stays Idle throughout.
LogicState AutoLoadLevel::UpdateState() {
    auto& world = *JX_GameWorldManager::Instance;
    if (world.autochangelevels) {
        time += engine::DeltaTime();
        totalTime += engine::DeltaTime();
        if (world.IsChallengeModeActivated()) world.ActivateChangeMode();
        if (time > kSecondsPerScreen) Advance();
    }
    return LogicState::Idle;
}

void AutoLoadLevel::Advance() {
    auto& world = *JX_GameWorldManager::Instance;
    // Any one limit is enough. Steps are over 0.3 seconds apart, so the time limit of 3.5 is
    // passed by the twelfth step at the latest. The totals are not cleared here, so leaving is
    // requested again at each step until Initialize runs.
    if (world.IsLastScreen() || changeScreenCount > kScreensPerLevel || totalTime > kSecondsPerLevel) LeaveLevel();
    time = 0;
    if (world.autoChangeScreens) {
        world.TeleportToNextScreen();
        ++changeScreenCount;
    }
    if (world.debuggingSounds) JX_AudioManager::Instance->PlayRandomSound(kRandomSoundRange);
}

// Without a chosen level or a JX_LogicChangeLevel instance, nothing happens.
void AutoLoadLevel::LeaveLevel() const {
    if (loadAConcreteLevel) {
        JX_GameWorldManager::Instance->LoadLevel(level, true);
    } else if (JX_LogicChangeLevel::Instance) {
        JX_LogicChangeLevel::Instance->ForceChangeLevel();
    }
}
