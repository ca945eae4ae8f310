/*
 * Moves the border to its own layer after the base has initialized.
 */
#include "hud/curtain/hud_black_border.h"

void JX_HudBlackBorder::Initialize() {
    JX_HudElementTextured::Initialize();
    Owner().SetLayer(engine::Layer("HudBorder"));
}
