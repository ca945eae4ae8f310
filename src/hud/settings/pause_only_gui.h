#pragma once

#include "engine/graphics/assets.h"
#include "framework/logic/logic.h"

/// A pause screen that needs no HUD: a click on its object stops time, and three pictures quit, resume or start over.
class JX_PauseOnlyGUI : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_PauseOnlyGUI>& schema);

    void OnClick() override { engine::SetTimeScale(0); }
    void OnOverlay(engine::Overlay& overlay) override;
    void OnUpdate() override;

private:
    void Quit();
    void Resume();
    void ReturnToMenu();

    engine::TexturePtr PauseTexture, QuitTexture, ResumeTexture, ResetTexture;
    bool hasBeenActivated = false;
};
