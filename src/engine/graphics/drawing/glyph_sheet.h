#pragma once

#include "engine/graphics/texture.h"

namespace engine {

/// The one texture that all fonts put their glyphs in, row by row. When it is full it starts again, and the glyphs of
/// earlier generations must be made anew.
class GlyphSheet {
public:
    static constexpr int kSidePixels = 2048;

    const TexturePtr& GetTexture() const { return texture; }
    int Generation() const { return generation; }
    /// Gives the pixel at which the image's lower-left corner was put.
    Vec2 Add(Image image);

private:
    TexturePtr texture = Texture::Blank({kSidePixels, kSidePixels});
    PixelRect row;
    int generation = 0;
};

}  // namespace engine
