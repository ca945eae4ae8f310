/*
 * Shows a translated label, fits a hit area to it and changes its size and colour when it is
 * touched or selected. UpdateText sets the font and the words before it measures, since both
 * affect the bounds. Touch takes precedence over selection: isSelected is remembered during a
 * touch and decides the look on release.
 */
#include "hud/elements/hud_text.h"

#include "engine/graphics/text_mesh.h"
#include "services/audio/audio_manager.h"

namespace {
constexpr float kFloatingPhaseRange = 100;  // seconds
}

void JX_HudText::Describe(engine::Schema<JX_HudText>& schema) {
    schema.Extends<JX_HudElement>()
        .Field("textID", &JX_HudText::textID)
        .Field("textPackID", &JX_HudText::textPackID)
        .Field("useCustomTextPack", &JX_HudText::useCustomTextPack)
        .Field("doNotLoadText", &JX_HudText::doNotLoadText)
        .Field("colorWhenNotActive", &JX_HudText::colorWhenNotActive)
        .Field("colorWhenActive", &JX_HudText::colorWhenActive)
        .Field("colorWhenSelected", &JX_HudText::colorWhenSelected)
        .Field("boundsFactor", &JX_HudText::boundsFactor)
        .Field("scaleWhenSelected", &JX_HudText::scaleWhenSelected)
        .Field("activateFloatingEffect", &JX_HudText::activateFloatingEffect)
        .Field("floatingIntensity", &JX_HudText::floatingIntensity)
        .Field("floatingSpeed", &JX_HudText::floatingSpeed);
}

void JX_HudText::Initialize() {
    soundOnPressed = hud::PressSoundOf(Owner());
    // The label is used unchecked from here on, so the element must have a label child with a text
    // mesh.
    textMesh = hud::FindLabel(Owner());
    hud::UseSelectedLanguageFont(*textMesh);
    // Measured after the font is set, as the font decides the bounds.
    meshDimensions = CalculateMeshDimensions();
    JX_HudElement::Initialize();
    SetLabelDrawn(false);
    SetTextColor(colorWhenNotActive);
}

void JX_HudText::Reset() {
    JX_HudElement::Reset();
    // Cleared before SetTouched, which then goes back to initialScale, so that UpdateText measures
    // the text unenlarged.
    isSelected = false;
    SetTouched(false);
    if (isAddedToHudManager) UpdateText();
    // Random phases for x and y keep the two axes, and different texts, from drifting in step.
    floatingPhase = {engine::RandomRange(0, kFloatingPhaseRange), engine::RandomRange(0, kFloatingPhaseRange)};
}

void JX_HudText::UpdateText() {
    // Leaves the words, the font and the hit area as they are.
    if (doNotLoadText) return;
    ChangeToCurrentLanguageFont();
    SetText(hud::LookUpText(useCustomTextPack ? textPackID : engine::SceneName(), textID));
    MeasureText();
}

void JX_HudText::ChangeToCurrentLanguageFont() {
    hud::UseSelectedLanguageFont(*textMesh);
    SetTextColor(isTouched ? colorWhenActive : colorWhenNotActive);
}

void JX_HudText::SetText(std::string_view text) {
    textMesh->SetText(text);
}

void JX_HudText::SetTextColor(Color color) {
    textMesh->SetColor(color);
}

void JX_HudText::SetLabelDrawn(bool drawn) {
    textMesh->SetEnabled(drawn);
}

Vec2 JX_HudText::CalculateMeshDimensions() const {
    // World bounds include the object's scale, so a text measured while enlarged counts as larger.
    return textMesh->WorldBounds().Size();
}

void JX_HudText::MeasureText() {
    meshDimensions = CalculateMeshDimensions();
    RecalculateHudQuad();
}

void JX_HudText::SetPosition() {
    JX_HudElement::SetPosition();
    if (!activateFloatingEffect) return;
    // Both factors scale the distance and not the pace: the defaults give 0.5 * 0.5 = 0.25 units
    // at most either way, in a cycle of about 6.3 seconds.
    Owner().Move(Vec3(glm::sin(floatingPhase + engine::GameTime()) * floatingSpeed * floatingIntensity, 0));
}

void JX_HudText::SetClickQuad() {
    // The object sits at the text's anchor, so the quad is shifted to the text's centre. With a
    // boundsFactor of 2, a text of 2 by 0.5 gets a hit area of 4 by 1.
    const Vec2 center = Vec2(Owner().Position()) + engine::AnchorToCenter(textMesh->GetAnchor(), meshDimensions);
    quad = ClickQuadAround(center, meshDimensions * boundsFactor);
}

void JX_HudText::ApplyHudElementEffects() {
    SetTouched(isElementActivated());
    if (isElementPressDown()) PlaySound();
}

void JX_HudText::PlaySound() {
    JX_AudioManager::Instance->PlayFx(soundOnPressed, Owner(), /*ignorePosition=*/true);
}

void JX_HudText::SetTouched(bool touched) {
    if (touched) {
        UpdateSize(true);
        // The colour is set only as the touch begins, so one set during the touch is kept.
        if (!isTouched) SetTextColor(colorWhenActive);
    } else if (isTouched) {
        ShowAtRest(isSelected);
    } else {
        UpdateSize(false);
    }
    isTouched = touched;
}

void JX_HudText::SetSelected(bool selected) {
    // During a touch the selection is just stored; SetTouched shows it on release.
    if (!isTouched && selected != isSelected) ShowAtRest(selected);
    isSelected = selected;
}

void JX_HudText::ShowAtRest(bool selected) {
    UpdateSize(selected);
    SetTextColor(selected ? colorWhenSelected : colorWhenNotActive);
}

void JX_HudText::UpdateSize(bool selectedSize) {
    // Starts from initialScale and not from the current scale, so repeated calls don't add up.
    Owner().SetLocalScale(selectedSize ? initialScale * scaleWhenSelected : initialScale);
}
