#pragma once

#include "hud/elements/hud_element_follow_game_object.h"
#include "menus/menu_manager.h"
#include "minigames/shyphonith/logic_elements_shyphonith.h"

/// The touch zone of a flying element, its parent. The touch itself crashes it, not the release.
class JX_HudElementShyphonithMinigame : public JX_HudElementFollowGameObject {
public:
    void ApplyHudElementEffects() override {
        JX_HudElementFollowGameObject::ApplyHudElementEffects();
        // Whatever hangs in the air behind a pause screen is no fair game.
        if (isElementActivated() && JX_MenuManager::Instance->GetGameState() == GameState::Minigame) {
            Owner().Parent()->GetComponent<JX_LogicElementsShyphonith>()->Crash(true, true);
        }
    }
};
