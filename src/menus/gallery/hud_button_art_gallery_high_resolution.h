#pragma once

#include "hud/elements/hud_button.h"

/// A picture of the gallery at full size.
class JX_HudButtonArtGalleryHighResolution : public JX_HudButton {
public:
    static inline Ref<JX_HudButtonArtGalleryHighResolution> Instance;

    void OnCreate() override { Instance = this; }

    void OnESCAction() {}
};
