/*
 * Ties the intro figure's states to the player's Klimeth, and sets the figure's own looping
 * animation on each reset.
 */
#include "minigames/klimeth/logic_intro_klimeth.h"

#include "framework/graphics/graphics_sprite.h"
#include "minigames/klimeth/logic_player_klimeth.h"

void JX_LogicIntroKlimeth::Describe(engine::Schema<JX_LogicIntroKlimeth>& schema) {
    schema.Extends<JX_LogicTutorialCrawlaggar>().Field("displacement", &JX_LogicIntroKlimeth::displacement);
}

void JX_LogicIntroKlimeth::Reset() {
    JX_LogicTutorialCrawlaggar::Reset();
    GetComponentInChildren<JX_GraphicsSprite>()->SetAnimation("Idle", /*isLookingRight=*/false, /*loopReverse=*/true);
}

void JX_LogicIntroKlimeth::ChangeState(LogicState state) {
    // Only raises a flag, which the Klimeth takes up in its own idle update, so its reaction may
    // come later.
    if (state == LogicState::Idle) JX_LogicPlayerKlimeth::Instance->ActivateAlertState();
    JX_LogicTutorialCrawlaggar::ChangeState(state);
}
