/*
 * Measures how long the picture has been up: Show restarts the clock, and OnLateUpdate runs it
 * until ComicEnded turns true.
 */
#include "hud/curtain/hud_flower_comic.h"

#include "engine/graphics/material.h"

void JX_HudFlowerComic::Describe(engine::Schema<JX_HudFlowerComic>& schema) {
    schema.Extends<JX_HudLoading>().Field("comicTime", &JX_HudFlowerComic::comicTime);
}

void JX_HudFlowerComic::Reset() {
    JX_HudLoading::Reset();
    // The clock starts at its end, so ComicEnded is true before the first Show.
    currentTime = comicTime;
    ForceHide();
}

void JX_HudFlowerComic::OnLateUpdate() {
    JX_HudLoading::OnLateUpdate();
    if (!ComicEnded()) currentTime += engine::DeltaTime();
}

void JX_HudFlowerComic::Show() {
    currentTime = 0;
    JX_HudLoading::Show();
}

void JX_HudFlowerComic::SetTexture(engine::TexturePtr texture) {
    GetMaterial(/*shared=*/false).SetTexture(std::move(texture));
}
