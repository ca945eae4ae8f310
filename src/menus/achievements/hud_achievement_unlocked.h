#pragma once

#include "hud/elements/hud_element_textured.h"
#include "services/profiles/achievements.h"

/// The pop-up that announces a newly won achievement.
class JX_HudAchievementUnlocked : public JX_HudElementTextured {
public:
    static inline Ref<JX_HudAchievementUnlocked> Instance;

    void OnCreate() override { Instance = this; }
    void SetAchievement(Achievements /*achievement*/) {}
};
