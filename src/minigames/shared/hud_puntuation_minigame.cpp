/*
 * Writes the prefix and the formatted score of the current controller, then measures the text.
 */
#include "minigames/shared/hud_puntuation_minigame.h"

#include "minigames/mini_game_controller.h"
#include "minigames/shared/number_format.h"

void JX_HudPuntuationMinigame::UpdateText() {
    SetText(mText + MakeNumberFormat(JX_MiniGameController::Instance->GetScore()));
    MeasureText();
}
