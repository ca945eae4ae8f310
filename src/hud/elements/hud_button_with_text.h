/*
 * Extends the button with a child text mesh that is shown, hidden and coloured along with it.
 */
#pragma once

#include <string>

#include "hud/elements/hud_button.h"
#include "hud/elements/hud_label.h"

/// A button with a localised label.
class JX_HudButtonWithText : public JX_HudButton {
public:
    static void Describe(engine::Schema<JX_HudButtonWithText>& schema);

    void Initialize() override;
    void OnAddedToHudManager() override;
    void OnRemovedFromHudManager() override;
    void SetRotation() override;
    void SetPosition() override;
    void Show() override;
    void Hide() override;
    void SetTouched(bool touched) override;

    virtual void SetInitialText();
    virtual void ChangeToCurrentLanguageFont();
    void SetText(std::string_view text);
    void SetTextColor(Color color);

protected:
    void SetLabelDrawn(bool drawn);

    // Null when the object has no label; the text calls then do nothing.
    Ref<engine::TextMesh> textMesh;
    std::string textID;
    std::string textPackID;
    bool useCustomTextPack = false;  // otherwise the pack is the scene's
    // For buttons whose text is set by other code through SetText.
    bool doNotLoadText = false;
    // The label's local depth, applied at every placement.
    float textZ = 0.02f;
    // The label's local y as Initialize found it, before any division by the character size.
    float initialTextDisplacement = 0;
    Color textColor = engine::kWhite;
    Color colorWhenActive = hud::kActiveTextColor;
};
