#include "engine/graphics/drawing/glyph_sheet.h"

namespace engine {

Vec2 GlyphSheet::Add(Image image) {
    if (row.width + image.width > kSidePixels) row = {.y = row.y + row.height};
    if (row.y + image.height > kSidePixels) {
        row = {};
        ++generation;
    }
    const int x = row.width;
    row.width += image.width;
    row.height = std::max(row.height, image.height);
    texture->Write({x, row.y, std::move(image)});
    return {x, row.y};
}

}  // namespace engine
