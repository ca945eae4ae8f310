#pragma once

#include <string>

#include "hud/elements/hud_element.h"
#include "hud/elements/hud_label.h"

/// A localised text that can be pressed. Its object's scale is the text's own, not a fraction of the HUD.
class JX_HudText : public JX_HudElement {
public:
    static void Describe(engine::Schema<JX_HudText>& schema);

    void Initialize() override;
    void OnAddedToHudManager() override { SetLabelDrawn(true); }
    void OnRemovedFromHudManager() override { SetLabelDrawn(false); }
    void Reset() override;
    void ApplyHudElementEffects() override;
    void Show() override { SetLabelDrawn(true); }
    void Hide() override { SetLabelDrawn(false); }
    void OnFocus() override { SetSelected(true); }
    void OnUnfocus() override { SetSelected(false); }
    void SetScale() override {}
    void SetRotation() override {}
    void SetPosition() override;
    void SetClickQuad() override;

    virtual void ChangeToCurrentLanguageFont();
    virtual void UpdateText();
    virtual void PlaySound();
    virtual void SetTouched(bool touched);
    virtual void SetSelected(bool selected);

    Ref<engine::TextMesh> GetTextMesh() const { return textMesh; }
    void SetText(std::string_view text);
    void SetTextColor(Color color);
    Vec2 CalculateMeshDimensions() const;
    /// Fits the hit area to the text as it now reads.
    void MeasureText();

protected:
    void UpdateSize(bool selectedSize);

    Ref<engine::TextMesh> textMesh;
    Vec2 meshDimensions;
    std::string textID;
    std::string textPackID;
    bool useCustomTextPack = false;  // otherwise the pack is the scene's
    bool doNotLoadText = false;
    std::string soundOnPressed;
    Color colorWhenNotActive{0.792f, 0.792f, 0.792f};
    Color colorWhenActive = hud::kActiveTextColor;
    Color colorWhenSelected = engine::kWhite;
    bool isTouched = false;
    bool isSelected = false;

private:
    void SetLabelDrawn(bool drawn);
    void ShowAtRest(bool selected);

    float boundsFactor = 2;  // the hit area, in multiples of the text's size
    float scaleWhenSelected = 1.25f;
    bool activateFloatingEffect = false;
    float floatingIntensity = 0.5f;
    float floatingSpeed = 0.5f;
    Vec2 floatingPhase;
};
