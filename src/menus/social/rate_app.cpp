#include "menus/social/rate_app.h"

#include "framework/world/game_world_manager.h"
#include "services/profiles/profile_manager.h"

void RateApp::RateAppPetition() {
    const JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    if (displayedRate || world.hasPromptedRateApplication) return;
    if (world.currentProfileTimePlayed > static_cast<float>(timePlayedToDisplayRate)) CallRateApp();
}

void RateApp::CallRateApp() {
    displayedRate = true;
    if (!std::exchange(JX_GameWorldManager::Instance->hasPromptedRateApplication, true)) {
        JX_ProfileManager::Instance->SaveMetaProfileData();
    }
}
