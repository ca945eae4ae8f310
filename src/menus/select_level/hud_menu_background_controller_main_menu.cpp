/*
 * Adds two sets of layers to the base page, one shown on Reset in any state and one only when the
 * main menu comes next. The base's per-frame update is overridden as empty, so
 * hasArrivedToCenterOnce stays false and the page neither follows a finger nor fades after Reset.
 */
#include "menus/select_level/hud_menu_background_controller_main_menu.h"

#include "menus/menu_manager.h"
#include "scenery/menu/menu_background.h"

namespace {

void ShowLayers(Ref<JX_MenuBackground> layers, bool shown) {
    if (!layers) return;
    if (shown) {
        layers->SetVisible();
    } else {
        layers->SetInvisible();
    }
}

}  // namespace

void JX_HudMenuBackgroundControllerMainMenu::Describe(engine::Schema<JX_HudMenuBackgroundControllerMainMenu>& schema) {
    using Self = JX_HudMenuBackgroundControllerMainMenu;
    schema.Extends<JX_HudMenuBackgroundController>()
        .Field("menuBackground", &Self::menuBackground)
        .Field("menuBackgroundOnlyMain", &Self::menuBackgroundOnlyMain);
}

void JX_HudMenuBackgroundControllerMainMenu::Reset() {
    // Repeated from the base, whose own early return would not keep the layers below from showing.
    if (!isAddedToHudManager) return;
    JX_HudMenuBackgroundController::Reset();
    ShowLayers(menuBackground, true);
    ShowLayers(menuBackgroundOnlyMain, JX_MenuManager::Instance->nextGameState == GameState::MainMenu);
}

void JX_HudMenuBackgroundControllerMainMenu::OnRemovedFromHudManager() {
    JX_HudMenuBackgroundController::OnRemovedFromHudManager();
    ShowLayers(menuBackground, false);
    ShowLayers(menuBackgroundOnlyMain, false);
}
