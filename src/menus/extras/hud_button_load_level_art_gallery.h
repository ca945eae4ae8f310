#pragma once

#include "hud/elements/hud_button.h"
#include "menus/buttons/with_curtain.h"

/// The gallery's way back to the main menu.
class JX_HudButtonLoadLevelArtGallery : public WithCurtain<JX_HudButton> {
public:
    static void Describe(engine::Schema<JX_HudButtonLoadLevelArtGallery>& schema);

private:
    void OnTap() override;
    void OnCurtainClosed() override;

    bool changeSong = true;
};
