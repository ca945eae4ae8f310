#pragma once

#include "menus/buttons/hud_menu_button.h"

/// The offer to start over, which swoops in when the paint has run out.
class JX_HudPaletteResetLevel : public JX_HudMenuButton {
public:
    static inline Ref<JX_HudPaletteResetLevel> Instance;

    static void Describe(engine::Schema<JX_HudPaletteResetLevel>& schema);

    void OnCreate() override { Instance = this; }
    void Reset() override;
    void OnLateUpdate() override;
    void SetClickQuad() override;
    void ForceHide() override;

private:
    void Swoop();

    float currentAlpha = 0;
    float hideSpeed = 1.5f;  // alpha a second
    float showSpeed = 3.5f;
    float minScale = 0.5f;    // when fully shown
    float maxScale = 10;      // when it first appears
    float rotationSpeed = 1;  // radians a second
    float currentRotation = 0;
    bool isHiding = false;
};
