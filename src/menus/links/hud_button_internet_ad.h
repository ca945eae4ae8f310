#pragma once

#include <string>

#include "menus/buttons/hud_menu_button.h"

/// Shows the downloaded advertisement, if there is one. The first tap turns it over, and later ones open its address.
class JX_HudButtonInternetAd : public JX_HudMenuButton {
public:
    static void Describe(engine::Schema<JX_HudButtonInternetAd>& schema);

    /// Downloads from this button's host. Nothing in the game asks for that.
    void StartDownload();

    void Reset() override;
    void OnUpdate() override;
    void ApplyHudElementEffects() override;
    void SetTouched(bool touched) override { isTouched = touched; }
    void SetSelected(bool selected) override { isSelected = selected; }
    void SetScale() override {}
    Vec2 CalculateMeshDimensions() const override;

private:
    void UpdateSizes();

    std::string host;
    int mTimesTouched = 0;
};
