/*
 * Picks the textID from the points, where exactly the bronze threshold already congratulates; the
 * label reads it at the next UpdateText.
 */
#include "hud/elements/hud_score_label.h"

#include "minigames/mini_game_controller.h"

void JX_HudScoreLabel::OnAddedToHudManager() {
    const JX_MiniGameController& game = *JX_MiniGameController::Instance;
    textID = game.GetPuntuation() >= game.mBronzeMedalPoints ? "congratulations" : "trymore";
    JX_HudText::OnAddedToHudManager();
}
