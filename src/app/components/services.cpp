/*
 * Hands the audio, profile and text service classes to the engine's registry, with one Add call
 * for each of the seven headers included below.
 */
#include "app/components.h"
#include "services/audio/audio_component.h"
#include "services/audio/audio_manager.h"
#include "services/audio/audio_source_handler.h"
#include "services/audio/song.h"
#include "services/audio/voice.h"
#include "services/profiles/profile_manager.h"
#include "services/text/text_manager.h"

// The calls are in alphabetical order of type, so the profile and text managers stand among the
// audio classes.
void app::RegisterServices(engine::Registry& registry) {
    registry.Add<JX_AudioComponent>();
    registry.Add<JX_AudioManager>();
    registry.Add<JX_AudioSourceHandler>();
    registry.Add<JX_ProfileManager>();
    registry.Add<JX_Song>();
    registry.Add<JX_TextManager>();
    registry.Add<JX_Voice>();
}
