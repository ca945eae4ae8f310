#pragma once

#include <deque>

#include "hud/elements/hud_element_textured.h"
#include "services/profiles/achievements.h"

/// The pop-up that shows the medal of a newly won achievement. Those won meanwhile wait their turn.
class JX_HudAchievementUnlocked : public JX_HudElementTextured {
public:
    static inline Ref<JX_HudAchievementUnlocked> Instance;

    static void Describe(engine::Schema<JX_HudAchievementUnlocked>& schema);

    void OnCreate() override { Instance = this; }
    void OnAddedToHudManager() override { SetAlpha(0); }
    /// A medal outlasts respawns and changes of level.
    void Reset() override {}
    void SetPosition() override;
    void OnLateUpdate() override;

    void SetAchievement(Achievements achievement);

private:
    void ShowNext();
    void SetAlpha(float value);

    float timeUntilDisappear = 2;  // seconds
    float diasappearSpeed = 0.5f;  // alpha a second

    std::deque<Achievements> achievmenetAfter;
    float elapsedTimeSinceAdded = 0;
    float alpha = 0;
};
