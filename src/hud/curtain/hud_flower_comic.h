#pragma once

#include "hud/curtain/hud_loading.h"

/// A curtain that shows a picture for a set time.
class JX_HudFlowerComic : public JX_HudLoading {
public:
    static void Describe(engine::Schema<JX_HudFlowerComic>& schema);

    // The instance stays the loading screen.
    void OnCreate() override {}
    void Reset() override;
    void OnLateUpdate() override;
    void Show() override;

    void SetTexture(engine::TexturePtr texture);
    bool ComicEnded() const { return currentTime >= comicTime; }

private:
    float comicTime = 5;  // seconds
    float currentTime = 0;
};
