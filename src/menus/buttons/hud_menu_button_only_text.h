#pragma once

#include "hud/elements/hud_text.h"
#include "menus/game_state.h"

/// A text that leads to another game state.
class JX_HudMenuButtonOnlyText : public JX_HudText {
public:
    static void Describe(engine::Schema<JX_HudMenuButtonOnlyText>& schema);

    void ApplyHudElementEffects() override;

private:
    GameState gameStateWhenPressed = GameState::NotInitialized;
};
