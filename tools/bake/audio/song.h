#pragma once

#include "bake/audio/studio.h"

namespace bake {

/// Plays an ABC score with the band that its `%%old` or `%%new` lines name, as one seamless loop.
Signal RenderSong(const std::filesystem::path& score, std::string_view arrangement, const Studio& studio);

}  // namespace bake
