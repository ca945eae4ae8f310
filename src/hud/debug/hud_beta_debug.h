#pragma once

#include <cstdint>

#include "hud/elements/hud_text.h"

/// Shows the room, the frame rate and the memory in use. The means start again in every room.
class JX_HudBetaDebug : public JX_HudText {
public:
    static inline Ref<JX_HudBetaDebug> Instance;

    void OnCreate() override { Instance = this; }
    void Initialize() override;
    void Reset() override;
    void OnUpdate() override;

    void ResetCounterFPS() { mCounter = 0; }

private:
    void CountFrame(float seconds);
    void UpdateTextDebug();

    float mTimerFPS = 0;  // seconds since the shown rate changed
    float mFrames = 0;
    float mFramesAvg = 0;
    float mMsAvg = 0;
    std::int64_t mCounter = 0;
    int mLastScreenNumber = -1;
};
