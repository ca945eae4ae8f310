/*
 * Fades and bobs a set of child arrows, of which the one with the chosen name is drawn. Show and
 * Hide only set flags; the late update turns them into alpha, advances the bob and has
 * UpdateArrows write the result to the children. ForceShow and ForceHide set the alpha themselves
 * and write it at once.
 */
#include "hud/focus/hud_tutorial_arrow.h"

#include "engine/graphics/renderer.h"
#include "framework/messages.h"
#include "hud/elements/hud_element_textured.h"
#include "hud/hud_manager.h"

void JX_HudTutorialArrow::Describe(engine::Schema<JX_HudTutorialArrow>& schema) {
    schema.Extends<JX_HudElement>()
        .Field("minScale", &JX_HudTutorialArrow::minScale)
        .Field("maxScale", &JX_HudTutorialArrow::maxScale)
        .Field("scalingSpeed", &JX_HudTutorialArrow::scalingSpeed)
        .Field("hideSpeed", &JX_HudTutorialArrow::hideSpeed)
        .Field("showSpeed", &JX_HudTutorialArrow::showSpeed)
        .On(msg::EndLevel, &JX_HudTutorialArrow::EndLevel);
}

void JX_HudTutorialArrow::Initialize() {
    // The children's positions are read once, before UpdateArrows moves them. A second reading
    // would list each child twice and take scaled positions for the original ones.
    if (!IsInitialized()) {
        for (const auto child : Owner().Children()) {
            arrows.push_back({child->GetComponent<engine::Renderer>(), child->LocalPosition()});
        }
    }
    JX_HudElement::Initialize();
    ForceHide();
}

void JX_HudTutorialArrow::Reset() {
    bob = {.value = minScale};
    JX_HudElement::Reset();
    ForceHide();
}

void JX_HudTutorialArrow::EndLevel() {
    JX_HudManager::Instance->RemoveHudElement(Name());
}

void JX_HudTutorialArrow::SetFocusPoint(Vec2 relativePosition, float zDisplacement, HudAlignment corner, float rotation,
                                        float distance, std::string enabledArrowName) {
    alignment = corner;
    zOrder = zDisplacement;
    arrowsRotation = rotation;
    arrowsPositionScale = distance;
    enabledArrow = std::move(enabledArrowName);
    PlaceAt(relativePosition);
}

void JX_HudTutorialArrow::SetRotation() {
    JX_HudElement::SetRotation();
    Spin(arrowsRotation);
}

void JX_HudTutorialArrow::ForceShow() {
    Show();
    currentAlpha = 1;
    UpdateArrows();
}

void JX_HudTutorialArrow::ForceHide() {
    hidden = true;
    currentAlpha = 0;
    UpdateArrows();
}

void JX_HudTutorialArrow::OnLateUpdate() {
    if (!isAddedToHudManager || hidden) return;
    JX_HudElement::OnLateUpdate();
    // At the default speeds a full fade in takes about 0.29 seconds and a full fade out about
    // 0.67.
    currentAlpha = engine::Clamp01(currentAlpha + (isHiding ? -hideSpeed : showSpeed) * engine::DeltaTime());
    // The arrow counts as shown until its fade is complete; UpdateArrows below then switches the
    // renderer off in the same frame.
    hidden = isHiding && currentAlpha == 0;
    bob.Advance(minScale, maxScale, scalingSpeed * engine::DeltaTime());
    UpdateArrows();
}

void JX_HudTutorialArrow::UpdateArrows() {
    for (const auto& [renderer, side] : arrows) {
        // A name that matches no child leaves them all off.
        renderer->SetEnabled(!hidden && renderer->Name() == enabledArrow);
        renderer->SetColor(hud::FaderColor(currentAlpha));
        // At a distance of 2, a bob from 0.8 to 1.2 moves a unit side between 1.6 and 2.4.
        renderer->Owner().SetLocalPosition(side * arrowsPositionScale * bob.value);
    }
}
