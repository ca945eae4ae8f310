/*
 * Declares a button whose tap only starts the curtain, and whose scene is loaded when that has
 * closed.
 */
#pragma once

#include <string>

#include "hud/elements/hud_button.h"
#include "menus/buttons/with_curtain.h"

/// Leaves a minigame for the extras.
class JX_HudButtonFinishMainMenuMinigame : public WithCurtain<JX_HudButton> {
public:
    static void Describe(engine::Schema<JX_HudButtonFinishMainMenuMinigame>& schema);

private:
    void OnTap() override;
    void OnCurtainClosed() override;

    // Stands when the data names no other scene.
    std::string levelName = "SelectLevel";
};
