/*
 * Links a sliding bar to the mouse speed: it reads the speed on being added and writes back each
 * value the bar reports.
 */
#include "hud/settings/hud_sliding_bar_mouse_sensibility.h"

#include "hud/input/input_manager.h"

void JX_HudSlidingBarMouseSensibility::OnAddedToHudManager() {
    // Set before the base call, so the base already finds the current speed.
    currentSlidingBarValue = JX_InputManager::Instance->GetMouseSpeed();
    JX_HudSlidingBar::OnAddedToHudManager();
}

void JX_HudSlidingBarMouseSensibility::OnUpdateSlidingBarValue(float value) {
    JX_InputManager::Instance->SetMouseSpeed(value);
}
