#pragma once

#include <string>

#include "menus/buttons/hud_curtain_text.h"
#include "menus/game_state.h"

/// A text that loads another scene, in a state of its choosing.
class JX_HudMenuButtonOnlyTextLoadLevel : public HudCurtainText {
public:
    static void Describe(engine::Schema<JX_HudMenuButtonOnlyTextLoadLevel>& schema);

protected:
    void OnTap() override;
    void OnCurtainClosed() override;

    std::string LevelToLoad;
    GameState mStateToLoad = GameState::NotInitialized;
};
