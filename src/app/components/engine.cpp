/*
 * Names no class itself but hands the registry to the engine's graphics and audio lists.
 */
#include "app/components.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/components.h"

void app::RegisterEngine(engine::Registry& registry) {
    engine::RegisterGraphicsComponents(registry);

    engine::RegisterAudioComponents(registry);
}
