/*
 * Hands requests for sounds, songs, gamepad effects, the cursor and the screen to the managers
 * that carry them out, so that game objects need to know this class alone. Apart from the
 * fullscreen flag nothing is stored here, and results come back unchanged. The managers are used
 * without a null test, so they must exist before the first call.
 */
#include "framework/camera/configuration_manager.h"
#include "framework/camera/game_camera.h"
#include "framework/world/game_world_manager.h"
#include "hud/input/input_manager.h"
#include "services/audio/audio_manager.h"
#include "terrain/paint/brush_manager.h"

bool JX_GameWorldManager::PlayFx(std::string_view name, Ref<Object> source, bool ignorePosition, bool fadeIn) {
    return JX_AudioManager::Instance->PlayFx(name, source, ignorePosition, fadeIn);
}

void JX_GameWorldManager::StopFx(std::string_view name, Ref<Object> source, bool fadeOut) {
    JX_AudioManager::Instance->StopFx(name, source, fadeOut);
}

void JX_GameWorldManager::StopVoice(std::string_view name, Ref<Object> source, bool fadeOut) {
    JX_AudioManager::Instance->StopVoice(name, source, fadeOut);
}

bool JX_GameWorldManager::IsFxPlaying(std::string_view name, Ref<Object> source) const {
    return JX_AudioManager::Instance->IsFxPlaying(name, source);
}

void JX_GameWorldManager::PreventFxFromPausing(std::string_view name, Ref<Object> source) {
    JX_AudioManager::Instance->PreventFxFromPausing(name, source);
}

bool JX_GameWorldManager::IsPlayFXEnabled() const {
    return JX_AudioManager::Instance->IsPlayFXEnabled();
}

void JX_GameWorldManager::FadeOutSong() {
    JX_AudioManager::Instance->FadeOutSong();
}

void JX_GameWorldManager::ActivateRamble(RambleType ramble, bool gamepadIf2players, bool controller2,
                                         float timeToPlay) {
    JX_InputManager::Instance->ActivateRamble(ramble, gamepadIf2players, controller2, timeToPlay);
}

// The brush manager owns the cursor's visibility, so the request goes there and not to the input
// manager.
void JX_GameWorldManager::SetMouseVisible(bool visible) {
    JX_BrushManager::Instance->ChangeMouseVisible(visible);
}

Orientation JX_GameWorldManager::GetOrientation() const {
    return JX_GameCamera::Instance->GetOrientation();
}

void JX_GameWorldManager::SetFullscreen(bool fullscreen) {
    // The exchange stores the new value and yields the old one, so the configuration manager hears
    // of real changes alone: a second ActivateFullscreen in a row does nothing.
    if (std::exchange(mFullscreen, fullscreen) != fullscreen) {
        JX_ConfigurationManager::GetInstance()->SetFullScreen(fullscreen);
    }
}
