#pragma once

#include <string>

#include "bake/art/image.h"
#include "bake/driver/job.h"

namespace bake {

/// A named run of frames. The pixel (0, 0) of each frame's drawing is the sprite's origin.
struct Clip {
    std::string name;
    vec2 size{0};  ///< Untrimmed, in units.
    std::vector<Cel> frames;
    float fps = 1;
    bool loops = false;
};

/// What one source draws, ready to be saved or previewed.
struct Artwork {
    enum class Packing {
        Texture,   ///< One clip of one frame, saved untrimmed.
        Textures,  ///< Likewise for each clip, in a folder.
        Atlas,     ///< All frames packed into shared pages.
    };

    Packing packing = Packing::Atlas;
    float scale = 2;  ///< Pixels per unit.
    std::vector<Clip> clips;
    bool exact = false;  ///< Whether to save without loss.
    /// Pixels around each frame that are saved but not shown, so that filtering joins neighbouring tiles seamlessly.
    int overlap = 0;
    float halo = 0;  ///< The width in units of the halo that is baked beside it, if any.
};

/// Writes the textures and sprite sheets of that name.
void Save(const Artwork& artwork, const std::string& name, const fs::path& out);

void SaveTexture(const Image& image, bool exact, const std::string& name, const fs::path& out);

}  // namespace bake
