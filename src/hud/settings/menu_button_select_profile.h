#pragma once

#include "menus/buttons/hud_menu_button_with_text.h"

/// The main menu's tag with the player's name, which leads to the profiles. It is away while there are none.
class JX_MenuButtonSelectProfile : public JX_HudMenuButtonWithText {
public:
    static void Describe(engine::Schema<JX_MenuButtonSelectProfile>& schema);

    void Initialize() override;
    void Reset() override;
    void Sync(Ref<JX_HudElement> source) override;

private:
    void SetProfileName();

    float maxXSize = 275;  // longer names are shrunk to this width
    Vec3 initialTextScale;
};
