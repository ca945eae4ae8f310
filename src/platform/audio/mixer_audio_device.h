#pragma once

#include <memory>

#include "engine/audio/audio_device.h"

namespace engine {
class Clock;
}

namespace platform {

/// The sound card, through SDL_mixer; only one can be open at a time. Without a sound card this warns and gives a
/// silent device that runs on the clock.
std::unique_ptr<engine::AudioDevice> OpenAudioDevice(const engine::Clock& clock);

}  // namespace platform
