#pragma once

#include "hud/elements/hud_button_with_text.h"

/// A labelled switch, which flips as it is pressed. It asks afresh how it stands whenever it is shown.
class JX_HudOnOffToggle : public JX_HudButtonWithText {
public:
    static void Describe(engine::Schema<JX_HudOnOffToggle>& schema);

    void Reset() override;
    void ApplyHudElementEffects() override;
    void SetTouched(bool touched) override;
    void SetSelected(bool selected) override;

    bool IsOn() const { return isOn; }
    bool IsDisabled() const { return isDisabled; }

protected:
    virtual bool ResetIsDisabled() const { return false; }
    virtual bool ResetIsOn() const { return true; }
    virtual void SetOn() {}
    virtual void SetOff() {}

private:
    void ShowState();
    void UseMeshes(HudMesh normal, HudMesh touched, HudMesh selected);

    HudMesh normalMeshOn, touchedMeshOn, selectedMeshOn;
    HudMesh normalMeshOff, touchedMeshOff, selectedMeshOff;
    HudMesh disabledMesh;
    Color textColorDisabled{0.5f, 0.5f, 0.5f};
    bool isOn = false;
    bool isDisabled = false;
};
