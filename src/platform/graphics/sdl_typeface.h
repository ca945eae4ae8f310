#pragma once

#include "engine/graphics/media_decoder.h"

namespace platform {

/// Looks through the system's font folders for a file of that name; null when there is none.
std::unique_ptr<engine::Typeface> OpenInstalledTypeface(std::string_view fileName);

}  // namespace platform
