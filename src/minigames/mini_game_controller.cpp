#include "minigames/mini_game_controller.h"

#include "menus/menu_manager.h"

void JX_MiniGameController::Describe(engine::Schema<JX_MiniGameController>& schema) {
    schema.Extends<JX_Manager>().Field("mBronzeMedalPoints", &JX_MiniGameController::mBronzeMedalPoints);
}

void JX_MiniGameController::Initialize() {
    JX_MenuManager::Instance->InitializeMinigameController();
}
