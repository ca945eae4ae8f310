#pragma once

#include <string>

#include "hud/elements/hud_text.h"
#include "menus/buttons/with_curtain.h"
#include "menus/game_state.h"

/// A text that loads another scene, in a state of its choosing.
class JX_HudMenuButtonOnlyTextLoadLevel : public WithCurtain<JX_HudText> {
public:
    static void Describe(engine::Schema<JX_HudMenuButtonOnlyTextLoadLevel>& schema);

protected:
    void OnTap() override;
    void OnCurtainClosed() override;

    std::string LevelToLoad;
    GameState mStateToLoad = GameState::NotInitialized;
};
