#pragma once

#include <string>

#include "hud/elements/hud_element_textured.h"

/// A picture that changes while it is held and sounds when it is pressed. Derived classes add what a tap does.
class JX_HudButton : public JX_HudElementTextured {
public:
    static void Describe(engine::Schema<JX_HudButton>& schema);

    void Initialize() override;
    void Reset() override;
    void ApplyHudElementEffects() override;
    void OnFocus() override { SetSelected(true); }
    void OnUnfocus() override { SetSelected(false); }
    void DoLeftIntroAction() override;
    void DoRightIntroAction() override;

    virtual void SetInitialMeshAndDimensions();
    virtual void SetTouched(bool touched);
    /// Shows the button pressed or not, without what a subclass adds to that.
    void ShowTouched(bool touched);
    virtual void SetSelected(bool selected);
    virtual void PlaySound();

protected:
    HudMesh normalMesh;
    HudMesh touchedMesh;
    HudMesh selectedMesh;
    std::string soundOnPressed;
    bool isTouched = false;
    bool isSelected = false;

private:
    Ref<JX_HudElement> mLeftIntroElement;
    Ref<JX_HudElement> mRightIntroElement;
};
