#include "menus/profiles/first_profile.h"

#include "engine/io/files.h"
#include "menus/menu_manager.h"
#include "services/profiles/profile_manager.h"

namespace {

constexpr int kSlotsOnScreen = 3;

// The main menu unloads the other slots, so only the disk knows which are taken.
bool HasFiles(int slot) {
    return engine::GetFiles().Exists(JX_ProfileManager::GetProfileFile(slot, 0)) ||
           engine::GetFiles().Exists(JX_ProfileManager::GetProfileFile(slot, 1));
}

int FirstFreeSlot() {
    for (int slot = 0; slot < kSlotsOnScreen; ++slot) {
        if (!HasFiles(slot)) return slot;
    }
    return 0;
}

}  // namespace

void AskForFirstProfileName() {
    JX_MenuManager::Instance->currentProfileSlot = FirstFreeSlot();
    JX_MenuManager::Instance->SetGameState(GameState::KeyboardInputProfileNameFirstTime);
}
