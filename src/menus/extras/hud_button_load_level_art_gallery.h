#pragma once

#include "menus/extras/hud_curtain_button.h"

/// The gallery's way back to the main menu.
class JX_HudButtonLoadLevelArtGallery : public HudCurtainButton {
public:
    static void Describe(engine::Schema<JX_HudButtonLoadLevelArtGallery>& schema);

private:
    void OnTap() override;
    void OnCurtainClosed() override;

    bool changeSong = true;
};
