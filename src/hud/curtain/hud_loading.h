#pragma once

#include "hud/curtain/hud_background_texture.h"
#include "hud/curtain/loading_color.h"

class JX_HudLoadingBall;
class JX_HudLoadingStars;

/// The curtain that covers level changes and respawns. When asked, a spinning ball appears on it once it is opaque.
class JX_HudLoading : public JX_HudBackgroundTexture {
public:
    static inline Ref<JX_HudLoading> Instance;

    static void Describe(engine::Schema<JX_HudLoading>& schema);

    void OnCreate() override { Instance = this; }
    void Initialize() override;
    void OnUpdate() override;
    /// Fades the sound effects out, and shows the ball only in the menu.
    void Show() override;
    void Show(bool stopAllSoundFx, bool showLoadingSprite, bool doFadeIn = true);
    void ForceHide() override;

    void SetColor(LoadingColor color);

private:
    Color GetBallColor() const;
    void HideBall();

    engine::TexturePtr blackTexture, whiteTexture, redTexture;
    LoadingColor currentLoadingColor = LoadingColor::Black;
    Ref<JX_HudLoadingBall> loadingBall;
    Ref<JX_HudLoadingStars> loadingSprite;
    float currentLoadingBallAlpha = 0;
    float fadeInLoadingBallSpeed = 1;  // alpha a second
    float fadeOutLoadingBallSpeed = 1;
    bool showLoadingSpriteNextLoad = false;
    bool firstTime = true;
};
