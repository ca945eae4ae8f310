#pragma once

#include "menus/buttons/hud_menu_button_only_text_load_level.h"
#include "menus/buttons/with_new_content.h"

/// The main menu's way to the extras. They can be visited before any minigame is open.
class JX_HudMenuButtonOnlyTextLoadMinigamesWithNewContent : public WithNewContent<JX_HudMenuButtonOnlyTextLoadLevel> {
public:
    void OnCreate() override { mStateToLoad = GameState::ExtrasMenu; }

private:
    NewContent Content() const override { return {.isUnviewed = NewContent::Of(ButtonType::MINIGAME).isUnviewed}; }
};

/// The main menu's way to the gallery. It is greyed until there is a picture to see.
class JX_HudMenuButtonOnlyTextLoadArtGalleryWithNewContent : public WithNewContent<JX_HudMenuButtonOnlyTextLoadLevel> {
public:
    static void Describe(engine::Schema<JX_HudMenuButtonOnlyTextLoadArtGalleryWithNewContent>& schema) {
        schema.Extends<JX_HudMenuButtonOnlyTextLoadLevel>().Field(
            "BlockedColor", &JX_HudMenuButtonOnlyTextLoadArtGalleryWithNewContent::BlockedColor);
    }

private:
    NewContent Content() const override { return NewContent::OfArtGallery(); }
    void ShowBlocked() override { SetTextColor(BlockedColor); }

    Color BlockedColor{0.22f, 0.22f, 0.22f};
};
