/*
 * A control that sounds a named effect on press and opens a menu on release; OnCreate publishes
 * the instance that the terrain painter dims.
 */
#pragma once

#include <string>

#include "hud/controls/hud_control.h"

/// Opens the pause menu.
class JX_HudPause : public HudControl {
public:
    static inline Ref<JX_HudPause> Instance;

    static void Describe(engine::Schema<JX_HudPause>& schema);

    void OnCreate() override { Instance = this; }
    void Reset() override;
    void ApplyHudElementEffects() override;

private:
    std::string soundOnPressed = "FxClick";
};
