/*
 * Draws a full-screen picture with three buttons and acts on them in the same overlay call.
 * Returning to the menu is spread over frames: the press restores time, raises the curtain and
 * sets a flag, and OnUpdate loads the menu once the curtain is opaque. All three buttons set the
 * time scale back to 1.
 */
#include "hud/settings/pause_only_gui.h"

#include "engine/graphics/overlay.h"
#include "framework/camera/configuration_manager.h"
#include "framework/world/game_world_manager.h"
#include "hud/curtain/hud_loading.h"

void JX_PauseOnlyGUI::Describe(engine::Schema<JX_PauseOnlyGUI>& schema) {
    schema.Extends<JX_Logic>()
        .Field("PauseTexture", &JX_PauseOnlyGUI::PauseTexture)
        .Field("QuitTexture", &JX_PauseOnlyGUI::QuitTexture)
        .Field("ResumeTexture", &JX_PauseOnlyGUI::ResumeTexture)
        .Field("ResetTexture", &JX_PauseOnlyGUI::ResetTexture);
}

void JX_PauseOnlyGUI::OnOverlay(engine::Overlay& overlay) {
    const float width = JX_ConfigurationManager::GetInstance()->GetScreenWithoutBordersWidth();
    const float height = JX_ConfigurationManager::GetInstance()->GetScreenWithoutBordersHeight();
    // Tops and sizes are fractions of the screen without borders. At 1000 by 500 each button is
    // 400 by 100 and starts at x 300, which centres it; the tops lie at 75, 225 and 375, leaving
    // gaps of 50.
    const auto button = [&](float top, const engine::TexturePtr& picture) {
        return overlay.Button({0.3f * width, top * height, 0.4f * width, 0.2f * height}, picture);
    };
    // Drawn before the buttons so that it lies behind them.
    overlay.Picture({0, 0, width, height}, PauseTexture);
    if (button(0.15f, QuitTexture)) Quit();
    if (button(0.45f, ResumeTexture)) Resume();
    if (button(0.75f, ResetTexture)) ReturnToMenu();
}

void JX_PauseOnlyGUI::Quit() {
    engine::LogInfo("you clicked the quit button");
    engine::SetTimeScale(1);
    engine::Quit();
}

void JX_PauseOnlyGUI::Resume() {
    engine::LogInfo("you clicked the resume button");
    engine::SetTimeScale(1);
    SetComponentEnabled(false);
}

void JX_PauseOnlyGUI::ReturnToMenu() {
    // The curtain cannot close while time stands still.
    engine::SetTimeScale(1);
    // Tells OnUpdate to wait for the curtain; the level is not loaded here, while the scene can
    // still be seen.
    hasBeenActivated = true;
    JX_HudLoading::Instance->SetColor(LoadingColor::Black);
    JX_HudLoading::Instance->Show();
    JX_GameWorldManager::Instance->FadeOutSong();
}

void JX_PauseOnlyGUI::OnUpdate() {
    if (!hasBeenActivated || !JX_HudLoading::Instance->IsOpaque()) return;
    // Cleared before loading, so one press asks for one load.
    hasBeenActivated = false;
    JX_GameWorldManager::Instance->LoadLevel("Menu", /*changeSong=*/true);
}
