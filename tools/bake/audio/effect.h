#pragma once

#include "bake/audio/studio.h"

namespace YAML {
class Node;
}

namespace bake {

/// Synthesises a sound effect from its recipe, which docs/sound-and-text.md describes. Throws on a bad one.
Signal RenderEffect(const YAML::Node& recipe, const Studio& studio);

}  // namespace bake
