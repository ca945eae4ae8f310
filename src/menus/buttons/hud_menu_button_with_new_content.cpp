/*
 * Lets the data choose the content that each of the two watches, and the colour of the blocked
 * text; left out, they mean the minigames and a dark grey.
 */
#include "menus/buttons/hud_menu_button_with_new_content.h"

void JX_HudMenuButtonWithNewContent::Describe(engine::Schema<JX_HudMenuButtonWithNewContent>& schema) {
    schema.Extends<JX_HudMenuButton>().Field("Button", &JX_HudMenuButtonWithNewContent::Button);
}

void JX_HudMenuButtonOnlyTextWithNewContent::Describe(engine::Schema<JX_HudMenuButtonOnlyTextWithNewContent>& schema) {
    schema.Extends<JX_HudMenuButtonOnlyText>()
        .Field("Button", &JX_HudMenuButtonOnlyTextWithNewContent::Button)
        .Field("BlockedColor", &JX_HudMenuButtonOnlyTextWithNewContent::BlockedColor);
}
