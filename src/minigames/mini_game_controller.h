#pragma once

#include <string>

#include "framework/manager.h"

/// What the five minigames share. Unlike the other managers it belongs to its scene.
class JX_MiniGameController : public JX_Manager {
public:
    static inline Ref<JX_MiniGameController> Instance;

    static void Describe(engine::Schema<JX_MiniGameController>& schema);

    void OnCreate() override { Instance = this; }
    void Initialize() override;
    bool IsMinigameController() const override { return true; }

    virtual void ProcessKeyboardInput() {}

    float GetPuntuation() const { return static_cast<float>(mPuntuation); }

    void ShowTrophy() {}
    void HideTrophy() {}
    void SpawnFinish() {}

    float mBronzeMedalPoints = 0;
    std::string mMinigameName;

protected:
    int mPuntuation = 0;
};
