#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/assets.h"

namespace engine {

class Resources;

/// The frames and clips of a baked puppet or picture, on however many texture pages they take.
class Atlas {
public:
    struct Frame {
        Texture* page = nullptr;  // null for an empty frame
        Vec2 min, max;            // world units from the sprite's origin
        Vec2 minUv, maxUv;
    };

    struct Clip {
        std::string name;
        float framesPerSecond = 0;
        bool loops = false;
        Vec2 size;  // world units, before trimming
        std::vector<int> frames;
    };

    static AtlasPtr Load(Resources& resources, std::string_view name);

    std::optional<int> FindClip(std::string_view name) const;

    std::vector<TexturePtr> pages;
    std::vector<Frame> frames;
    std::vector<Clip> clips;  // never empty, and each has a frame
};

}  // namespace engine
