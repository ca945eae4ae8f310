#pragma once

#include "hud/elements/hud_button.h"

/// The gallery's preview, which also turns its pages.
class JX_HudButtonArtGalleryLowResolution : public JX_HudButton {
public:
    static inline Ref<JX_HudButtonArtGalleryLowResolution> Instance;

    void OnCreate() override { Instance = this; }

    void Init() {}
    void RemoveAllHudElements() {}
};
