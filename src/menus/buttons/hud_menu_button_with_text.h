#pragma once

#include "hud/elements/hud_button_with_text.h"
#include "menus/game_state.h"

/// A labelled button that leads to another game state.
class JX_HudMenuButtonWithText : public JX_HudButtonWithText {
public:
    static void Describe(engine::Schema<JX_HudMenuButtonWithText>& schema);

    void ApplyHudElementEffects() override;

protected:
    GameState gameStateWhenPressed = GameState::NotInitialized;
};
