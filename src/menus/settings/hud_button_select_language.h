#pragma once

#include "hud/elements/hud_button.h"
#include "services/text/language.h"

/// Chooses one language, and returns to the screen from which the list was opened.
class JX_HudButtonSelectLanguage : public JX_HudButton {
public:
    static void Describe(engine::Schema<JX_HudButtonSelectLanguage>& schema);

    void SetInitialMeshAndDimensions() override { SetMesh(normalNotSelected); }
    void Reset() override;
    void ApplyHudElementEffects() override;
    void SetTouched(bool touched) override;
    void SetSelected(bool selected) override;

private:
    void ShowLook();

    Language language = Language::English;
    HudMesh touchedNotSelected, touchedSelected, normalNotSelected, normalSelected;
};

/// The Internet language's button, which wears a badge until the language has been tried.
class JX_HudButtonSelectLanguageWithNewContent : public JX_HudButtonSelectLanguage {
public:
    void OnAddedToHudManager() override;
    void OnRemovedFromHudManager() override;
};
