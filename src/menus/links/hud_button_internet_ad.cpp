/*
 * Copies the loaded advertisement's layout and idle texture onto the button, and leaves it hidden
 * and untouchable while the loader has no complete one. The loader is shared through the game
 * world manager: it raises an update flag when there is something to show, and OnUpdate lowers the
 * flag and lays the button out.
 */
#include "menus/links/hud_button_internet_ad.h"

#include "engine/graphics/material.h"
#include "framework/world/game_world_manager.h"
#include "menus/links/internet_ad_loader.h"

namespace {

JX_InternetAdLoader& Loader() {
    return *JX_GameWorldManager::Instance->internetAdLoader;
}

}  // namespace

void JX_HudButtonInternetAd::Describe(engine::Schema<JX_HudButtonInternetAd>& schema) {
    schema.Extends<JX_HudMenuButton>().Required("host", &JX_HudButtonInternetAd::host);
}

void JX_HudButtonInternetAd::StartDownload() {
    Loader().Start(host);
}

void JX_HudButtonInternetAd::Reset() {
    JX_HudMenuButton::Reset();
    mTimesTouched = 0;
    // The update flag may have been lowered long ago, so a reset lays the button out again without
    // it.
    if (Loader().HasToShowAdd()) UpdateSizes();
}

void JX_HudButtonInternetAd::OnUpdate() {
    if (!IsInitialized()) return;
    if (Loader().IsUpdateNeeded()) {
        Loader().NotifyUpdateDone();
        UpdateSizes();
    }
    isTouchable = Loader().HasToShowAdd();
    SetDrawn(isTouchable && isAddedToHudManager);
}

void JX_HudButtonInternetAd::UpdateSizes() {
    const InternetAdInfo& ad = Loader().adInfo;
    GetMaterial(/*shared=*/false).SetTexture(ad.textureIdle);
    Owner().SetLocalScale(Vec3(ad.sizeX, ad.sizeY, 1));
    // The dimensions are multiplied by the local scale, so the scale has to be set first.
    meshDimensions = CalculateMeshDimensions();
    alignment = ad.hudAlignment;
    PlaceAt({ad.positionX, ad.positionY});
}

Vec2 JX_HudButtonInternetAd::CalculateMeshDimensions() const {
    return JX_HudMenuButton::CalculateMeshDimensions() * Vec2(Owner().LocalScale());
}

void JX_HudButtonInternetAd::ApplyHudElementEffects() {
    JX_HudMenuButton::ApplyHudElementEffects();
    if (!isElementPressUpAndFingerReleased() || !Loader().HasToShowAdd()) return;
    // The count goes on rising until Reset, after which the next tap turns the picture over again.
    if (mTimesTouched++ == 0) {
        GetMaterial(/*shared=*/false).SetTexture(Loader().adInfo.texturePush);
    } else {
        engine::GetSystem().OpenAddress(Loader().adInfo.adURL);
    }
}
