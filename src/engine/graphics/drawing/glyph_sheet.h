#pragma once

#include "engine/graphics/texture.h"

namespace engine {

/// The one texture that all fonts put their glyphs in, row by row. It starts low, since most of the game needs few
/// glyphs, and doubles its height as the rows run out. Either that or, at its full height, starting again moves every
/// glyph, so those of earlier generations must be made anew.
class GlyphSheet {
public:
    static constexpr int kSidePixels = 2048;
    static constexpr int kFirstHeight = 256;

    const TexturePtr& GetTexture() const { return texture; }
    int Generation() const { return generation; }
    /// Gives the pixel at which the image's lower-left corner was put.
    Vec2 Add(Image image);

private:
    TexturePtr texture = Texture::Blank({kSidePixels, kFirstHeight});
    PixelRect row;
    int generation = 0;
};

}  // namespace engine
