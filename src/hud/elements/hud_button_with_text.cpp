/*
 * Keeps a child text mesh in step with its button: whether it is drawn, its colour, its font and
 * its string. Initialize finds the label and hides it, and joining the HUD draws it and looks up
 * its text. The label is optional, so the methods check for it before they touch it.
 */
#include "hud/elements/hud_button_with_text.h"

#include "engine/graphics/text_mesh.h"

void JX_HudButtonWithText::Describe(engine::Schema<JX_HudButtonWithText>& schema) {
    schema.Extends<JX_HudButton>()
        .Field("textID", &JX_HudButtonWithText::textID)
        .Field("textPackID", &JX_HudButtonWithText::textPackID)
        .Field("useCustomTextPack", &JX_HudButtonWithText::useCustomTextPack)
        .Field("doNotLoadText", &JX_HudButtonWithText::doNotLoadText)
        .Field("textZ", &JX_HudButtonWithText::textZ)
        .Field("textColor", &JX_HudButtonWithText::textColor)
        .Field("colorWhenActive", &JX_HudButtonWithText::colorWhenActive);
}

void JX_HudButtonWithText::Initialize() {
    textMesh = hud::FindLabel(Owner());
    // The original height is kept because every font change divides it anew. Starting from the
    // current height would compound the divisions.
    if (textMesh) initialTextDisplacement = textMesh->Owner().LocalPosition().y;
    SetTextColor(textColor);
    // The base class hides only the button's own renderer, so the label is hidden separately.
    SetLabelDrawn(false);
    JX_HudButton::Initialize();
}

void JX_HudButtonWithText::OnAddedToHudManager() {
    SetLabelDrawn(true);
    SetInitialText();
    JX_HudButton::OnAddedToHudManager();
}

void JX_HudButtonWithText::OnRemovedFromHudManager() {
    SetLabelDrawn(false);
    JX_HudButton::OnRemovedFromHudManager();
}

void JX_HudButtonWithText::Show() {
    SetLabelDrawn(true);
    JX_HudButton::Show();
}

void JX_HudButtonWithText::Hide() {
    SetLabelDrawn(false);
    JX_HudButton::Hide();
}

void JX_HudButtonWithText::SetRotation() {
    JX_HudButton::SetRotation();
    // The same half turn again, so that the label reads the right way round.
    if (textMesh) textMesh->Owner().SetLocalRotation(engine::Euler(0, 180, 0));
}

void JX_HudButtonWithText::SetPosition() {
    JX_HudButton::SetPosition();
    if (textMesh) textMesh->Owner().SetLocalPosition(Vec3(Vec2(textMesh->Owner().LocalPosition()), textZ));
}

void JX_HudButtonWithText::SetTouched(bool touched) {
    // This has to run before the base call, which updates isTouched. Afterwards the two values
    // would be equal and the colour would never change.
    if (touched != isTouched) SetTextColor(touched ? colorWhenActive : textColor);
    JX_HudButton::SetTouched(touched);
}

void JX_HudButtonWithText::SetInitialText() {
    // With doNotLoadText the font is left alone too, not just the string.
    if (doNotLoadText || !textMesh) return;
    ChangeToCurrentLanguageFont();
    SetText(hud::LookUpText(useCustomTextPack ? textPackID : engine::SceneName(), textID));
}

void JX_HudButtonWithText::ChangeToCurrentLanguageFont() {
    if (!textMesh) return;
    hud::UseSelectedLanguageFont(*textMesh);
    Vec3 position = textMesh->Owner().LocalPosition();
    // A larger character size brings the label closer to the button's origin: a displacement of
    // 0.3 stays 0.3 at size 1 and becomes 0.2 at size 1.5. The size must not be 0.
    position.y = initialTextDisplacement / textMesh->CharacterSize();
    textMesh->Owner().SetLocalPosition(position);
    // Taken from the touch state, so that a font change during a press keeps the active colour.
    SetTextColor(isTouched ? colorWhenActive : textColor);
}

void JX_HudButtonWithText::SetText(std::string_view text) {
    if (textMesh) textMesh->SetText(text);
}

void JX_HudButtonWithText::SetTextColor(Color color) {
    if (textMesh) textMesh->SetColor(color);
}

void JX_HudButtonWithText::SetLabelDrawn(bool drawn) {
    if (textMesh) textMesh->SetEnabled(drawn);
}
