#pragma once

#include "bake/audio/studio.h"

namespace bake {

/// Speaks an English line, softened and set back in a small room. A "/" is a line break and is not heard.
Signal Narrate(std::string line, const Studio& studio);

}  // namespace bake
