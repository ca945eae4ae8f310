/*
 * Shows won achievements one at a time as medal icons. SetAchievement queues each one, and
 * ShowNext takes the front of the queue once nothing is visible. OnLateUpdate holds the icon for
 * timeUntilDisappear, then fades it and tries ShowNext again. The methods coordinate through
 * alpha: zero means the place is free.
 */
#include "menus/achievements/hud_achievement_unlocked.h"

#include "engine/graphics/material.h"
#include "framework/camera/configuration_manager.h"
#include "framework/long_frame_filter.h"
#include "menus/achievements/achievement_icon.h"

namespace {
// Achievements are often won just before a load, whose long frames must not swallow the fade.
constexpr float kLongFrameSeconds = 0.1f;
}  // namespace

void JX_HudAchievementUnlocked::Describe(engine::Schema<JX_HudAchievementUnlocked>& schema) {
    schema.Extends<JX_HudElementTextured>()
        .Field("timeUntilDisappear", &JX_HudAchievementUnlocked::timeUntilDisappear)
        .Field("diasappearSpeed", &JX_HudAchievementUnlocked::diasappearSpeed);
}

void JX_HudAchievementUnlocked::SetPosition() {
    const Vec2 view = JX_ConfigurationManager::GetInstance()->GetGamePlusBordersSize();
    Owner().SetPosition(AddAttachToScreenOffset(AlignedPosition(view)));
}

void JX_HudAchievementUnlocked::OnLateUpdate() {
    JX_HudElementTextured::OnLateUpdate();
    if (!isAddedToHudManager || alpha == 0) return;
    if (elapsedTimeSinceAdded < timeUntilDisappear) {
        elapsedTimeSinceAdded += engine::DeltaTime();
    } else if (!IsLongFrame(engine::DeltaTime(), kLongFrameSeconds)) {
        // Clamped to exactly zero, which the early return above tests for: 0.01 less a step of
        // 0.02 gives 0, not -0.01.
        SetAlpha(std::max(alpha - diasappearSpeed * engine::DeltaTime(), 0.0f));
        ShowNext();
    }
}

void JX_HudAchievementUnlocked::SetAchievement(Achievements achievement) {
    achievmenetAfter.push_back(achievement);
    ShowNext();
}

void JX_HudAchievementUnlocked::ShowNext() {
    if (alpha > 0 || achievmenetAfter.empty()) return;
    ChangeMesh(GetAchievementIcon(achievmenetAfter.front()));
    achievmenetAfter.pop_front();
    elapsedTimeSinceAdded = 0;
    SetAlpha(1);
}

void JX_HudAchievementUnlocked::SetAlpha(float value) {
    alpha = value;
    // Works on a material of this element's own, so the fade does not spread to others that share
    // it.
    GetMaterial(/*shared=*/false).SetAlpha(alpha);
    SetDrawn(alpha > 0);
}
