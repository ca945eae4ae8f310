#pragma once

#include "menus/buttons/hud_menu_button.h"
#include "menus/buttons/hud_menu_button_load_level.h"
#include "menus/buttons/hud_menu_button_only_text.h"
#include "menus/buttons/with_new_content.h"

/// A button to the minigames or the settings. It is away while it is blocked.
class JX_HudMenuButtonWithNewContent : public WithNewContent<JX_HudMenuButton> {
public:
    static void Describe(engine::Schema<JX_HudMenuButtonWithNewContent>& schema);

private:
    NewContent Content() const override { return NewContent::Of(Button); }

    ButtonType Button = ButtonType::MINIGAME;
};

/// A text to the minigames or the settings. It is greyed while it is blocked.
class JX_HudMenuButtonOnlyTextWithNewContent : public WithNewContent<JX_HudMenuButtonOnlyText> {
public:
    static void Describe(engine::Schema<JX_HudMenuButtonOnlyTextWithNewContent>& schema);

private:
    NewContent Content() const override { return NewContent::Of(Button); }
    void ShowBlocked() override { SetTextColor(BlockedColor); }

    ButtonType Button = ButtonType::MINIGAME;
    Color BlockedColor{0.22f, 0.22f, 0.22f};
};

/// A button to the art gallery's scene. It is away until there is a picture to see.
class JX_HudMenuButtonLoadLevelWithNewContent : public WithNewContent<JX_HudMenuButtonLoadLevel> {
private:
    NewContent Content() const override { return NewContent::OfArtGallery(); }
};
