/*
 * Gives the layer and its scale one size, read from the screen manager, which must therefore exist
 * before either method runs.
 */
#include "menus/settings/hud_paintings.h"

#include "engine/graphics/material.h"
#include "framework/camera/screen_manager.h"

namespace {

Vec2 RoomSize() {
    return Vec2(JX_ScreenManager::Instance->screenWidthFactorInPixels,
                JX_ScreenManager::Instance->screenHeightFactorInPixels);
}

}  // namespace

void JX_HudPaintings::Describe(engine::Schema<JX_HudPaintings>& schema) {
    schema.Extends<JX_HudElementTextured>().Field("alphaValue", &JX_HudPaintings::alphaValue);
}

void JX_HudPaintings::Initialize() {
    JX_HudElementTextured::Initialize();
    // An unshared material is asked for, so that this layer's alpha stays off anything else drawn
    // with the same one.
    GetMaterial(/*shared=*/false).SetColor(engine::kWhite.WithAlpha(alphaValue));
    const Vec2 size = RoomSize();
    quad = {Vec3(size / 2.0f, 0), size.x, size.y};
}

void JX_HudPaintings::SetScale() {
    Owner().SetLocalScale(Vec3(RoomSize(), 1));
}
