/*
 * Feeds the length of each frame into running means and then rewrites the whole text. A change of
 * screen number restarts the means by zeroing the counter that CountFrame divides by.
 */
#include "hud/debug/hud_beta_debug.h"

#include <malloc.h>

#include "framework/camera/game_camera.h"
#include "framework/world/game_world_manager.h"

namespace {

constexpr float kRefreshSeconds = 0.1f;

double AllocatedMegabytes() {
    // Large blocks that malloc maps separately are counted in hblkhd, not in uordblks, so both are
    // needed.
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

}  // namespace

void JX_HudBetaDebug::Initialize() {
    if (!IsInitialized()) JX_HudText::Initialize();
}

void JX_HudBetaDebug::Reset() {
    JX_HudText::Reset();
    // A full timer makes the first counted frame show its rate at once.
    mTimerFPS = kRefreshSeconds;
    ResetCounterFPS();
    SetText("");
}

void JX_HudBetaDebug::OnUpdate() {
    // A delta of 0 would divide by zero in CountFrame.
    if (!isAddedToHudManager || engine::DeltaTime() <= 0) return;
    const int screenNumber = JX_GameWorldManager::Instance->GetCurrentScreenNumber();
    if (std::exchange(mLastScreenNumber, screenNumber) != screenNumber) ResetCounterFPS();
    CountFrame(engine::DeltaTime());
    UpdateTextDebug();
}

void JX_HudBetaDebug::CountFrame(float seconds) {
    const float rate = static_cast<float>(engine::RoundToInt(1 / seconds));
    const float count = static_cast<float>(++mCounter);
    // With a count of 1 the old mean cancels out, so resetting the counter is enough to start
    // again. Rates of 60 and then 30 give 60, then 60 + (30 - 60) / 2 = 45.
    mFramesAvg += (rate - mFramesAvg) / count;
    mMsAvg += (seconds * 1000 - mMsAvg) / count;
    mTimerFPS += seconds;
    if (mTimerFPS >= kRefreshSeconds) {
        mTimerFPS = 0;
        mFrames = rate;
    }
}

void JX_HudBetaDebug::UpdateTextDebug() {
    SetText(
        fmt::format("{} - Screen {} - ({}x{})\nFPS: {:04.1f} - Avg: {:04.1f} - Avg ms  : {:07.3f} - RAM: {:05.2f} mb",
                    engine::SceneName(), mLastScreenNumber, JX_GameCamera::GetScreenWidth(),
                    JX_GameCamera::GetScreenHeight(), mFrames, mFramesAvg, mMsAvg, AllocatedMegabytes()));
}
