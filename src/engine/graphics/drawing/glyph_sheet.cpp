/*
 * Packs images from left to right in rows, each row as high as its tallest image, and grows or
 * restarts the sheet when no row fits.
 */
#include "engine/graphics/drawing/glyph_sheet.h"

#include <algorithm>

namespace engine {

Vec2 GlyphSheet::Add(Image image) {
    if (row.width + image.width > kSidePixels) row = {.y = row.y + row.height};
    if (row.y + image.height > texture->Height()) {
        int height = texture->Height();
        if (height < kSidePixels) height *= 2;
        while (height < kSidePixels && image.height > height) height *= 2;
        if (height != texture->Height()) texture->Resize({kSidePixels, height});
        // Filling restarts at the first row, and the new generation marks all earlier positions as
        // stale.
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
