#pragma once

#include "hud/elements/hud_button.h"

/// Whatever closes the gallery's large picture when it is tapped.
class HudArtGalleryCloser : public JX_HudButton {
public:
    void SetTouched(bool /*touched*/) override {}
    void SetSelected(bool /*selected*/) override {}
    void ApplyHudElementEffects() override;

    void OnESCAction();
};

/// A picture of the gallery at full size.
class JX_HudButtonArtGalleryHighResolution : public HudArtGalleryCloser {
public:
    static inline Ref<JX_HudButtonArtGalleryHighResolution> Instance;

    void OnCreate() override { Instance = this; }
};

/// All that is around that picture.
class JX_HudButtonArtGalleryHighBackground : public HudArtGalleryCloser {
private:
    Vec2 Size() const override;
};
