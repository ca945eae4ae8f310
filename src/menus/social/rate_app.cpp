/*
 * Shows and hides the rating prompt as one group of HUD elements. The petition tests the flags and
 * the time played, a forced call skips both, and either way the same method raises the flags.
 */
#include "menus/social/rate_app.h"

#include "framework/world/game_world_manager.h"
#include "hud/hud_manager.h"
#include "services/profiles/profile_manager.h"

namespace {
constexpr std::string_view kPrompt[] = {"RatePrompt", "RateThisAppRemind", "RateThisAppCancel", "RateThisAppOk"};
}

void RateApp::RateAppPetition() {
    const JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    if (displayedRate || world.hasPromptedRateApplication) return;
    if (world.currentProfileTimePlayed > static_cast<float>(timePlayedToDisplayRate)) CallRateApp();
}

void RateApp::CallRateApp() {
    displayedRate = true;
    // The exchange yields the old value, so a forced repeat shows the prompt without saving again.
    if (!std::exchange(JX_GameWorldManager::Instance->hasPromptedRateApplication, true)) {
        JX_ProfileManager::Instance->SaveMetaProfileData();
    }
    for (const std::string_view element : kPrompt) JX_HudManager::Instance->AddHudElement(element);
}

void RateApp::ClosePrompt() {
    for (const std::string_view element : kPrompt) JX_HudManager::Instance->RemoveHudElement(element);
}
