#pragma once

#include "hud/elements/hud_button.h"

/// Switches the profile screen between choosing and deleting, and has the screen's title say which.
class JX_HudButtonDeleteProfile : public JX_HudButton {
public:
    static inline Ref<JX_HudButtonDeleteProfile> Instance;

    void OnCreate() override { Instance = this; }
    void OnAddedToHudManager() override;
    void OnRemovedFromHudManager() override;
    void ApplyHudElementEffects() override;

    bool IsDeleteModeActivated() const { return deleteModeActivated; }

private:
    void SetDeleteModeActivated(bool activated);

    bool deleteModeActivated = false;
};
