/*
 * Adds an address, filled in through the schema, to a menu button, so a subclass needs no code of
 * its own.
 */
#pragma once

#include <string>

#include "menus/buttons/hud_menu_button.h"

/// Opens an address in the browser.
class JX_HudButtonLink : public JX_HudMenuButton {
public:
    static void Describe(engine::Schema<JX_HudButtonLink>& schema);

    void ApplyHudElementEffects() override;

private:
    std::string link;
};

class JX_HudButtonFacebook : public JX_HudButtonLink {};
