#pragma once

#include "menus/select_level/hud_menu_background_controller.h"

/// The backdrop of the main menu and of the screens that open from it. It cannot be dragged.
class JX_HudMenuBackgroundControllerMainMenu : public JX_HudMenuBackgroundController {
public:
    static inline Ref<JX_HudMenuBackgroundControllerMainMenu> Instance;

    static void Describe(engine::Schema<JX_HudMenuBackgroundControllerMainMenu>& schema);

    void OnCreate() override { Instance = this; }
    void Reset() override;
    void OnRemovedFromHudManager() override;

    /// The backdrop changes at once, so no screen has to wait for it.
    bool IsDoingAnimation() const { return false; }

private:
    void UpdateBackgroundStuff() override {}

    Ref<JX_MenuBackground> menuBackground;
    Ref<JX_MenuBackground> menuBackgroundOnlyMain;
};
