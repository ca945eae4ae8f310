#include "app/components.h"
#include "engine/audio/audio_source.h"

void app::RegisterEngine(engine::Registry& registry) {
    engine::RegisterAudioComponents(registry);
}
