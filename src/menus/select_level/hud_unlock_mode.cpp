/*
 * Plays the label's sound on showing, provided its object has an audio component.
 */
#include "menus/select_level/hud_unlock_mode.h"

#include "services/audio/audio_component.h"

void JX_HudUnlockMode::Show() {
    JX_HudButtonWithText::Show();
    if (GetComponent<JX_AudioComponent>()) PlaySound();
}
