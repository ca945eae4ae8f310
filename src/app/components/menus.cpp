#include "app/components.h"
#include "menus/buttons/hud_menu_button.h"
#include "menus/buttons/hud_menu_button_load_level.h"
#include "menus/buttons/hud_menu_button_only_text.h"
#include "menus/buttons/hud_menu_button_only_text_load_level.h"
#include "menus/buttons/hud_menu_button_with_new_content.h"
#include "menus/buttons/hud_menu_button_with_text.h"
#include "menus/menu_manager.h"
#include "menus/social/adds_manager.h"
#include "menus/social/social_network_manager.h"

void app::RegisterMenus(engine::Registry& registry) {
    registry.Add<JX_MenuManager>();
    registry.Add<JX_HudMenuButton>();
    registry.Add<JX_HudMenuButtonWithText>();
    registry.Add<JX_AddsManager>();
    registry.Add<JX_SocialNetworkManager>();
    registry.Add<JX_HudMenuButtonLoadLevel>();
    registry.Add<JX_HudMenuButtonOnlyText>();
    registry.Add<JX_HudMenuButtonOnlyTextLoadLevel>();
    registry.Add<JX_HudMenuButtonWithNewContent>();
    registry.Add<JX_HudMenuButtonOnlyTextWithNewContent>();
    registry.Add<JX_HudMenuButtonLoadLevelWithNewContent>();
}
