#pragma once

#include "hud/elements/hud_element.h"

/// The backdrop of the main menu and of the screens that open from it.
class JX_HudMenuBackgroundControllerMainMenu : public JX_HudElement {
public:
    static inline Ref<JX_HudMenuBackgroundControllerMainMenu> Instance;

    void OnCreate() override { Instance = this; }

    /// The backdrop changes at once, so no screen has to wait for it.
    bool IsDoingAnimation() const { return false; }
};
