/*
 * Hands its own page number to the achievements screen whenever the effects pass finds it pressed
 * down.
 */
#include "menus/achievements/hud_achievements_change_page.h"

#include "menus/achievements/hud_achievements_manager.h"

void JX_HudAchievementsChangePage::ApplyHudElementEffects() {
    JX_HudButton::ApplyHudElementEffects();
    if (isElementPressDown()) JX_HudAchievementsManager::Instance->SetPage(pageToSet);
}
