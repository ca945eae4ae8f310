#pragma once

#include "hud/elements/hud_button.h"
#include "menus/game_state.h"

/// A button that leads to another game state.
class JX_HudMenuButton : public JX_HudButton {
public:
    static void Describe(engine::Schema<JX_HudMenuButton>& schema);

    void ApplyHudElementEffects() override;

protected:
    GameState gameStateWhenPressed = GameState::NotInitialized;
};
