#pragma once

#include "hud/elements/hud_button.h"

/// Turns the gallery's page as soon as it is pressed.
class JX_HudButtonArtGalleryChangePage : public JX_HudButton {
public:
    static void Describe(engine::Schema<JX_HudButtonArtGalleryChangePage>& schema);

    void ApplyHudElementEffects() override;

private:
    bool mNextPage = false;
};
