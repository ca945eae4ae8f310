/*
 * Splits a picture into square cells, judges each by its alpha, and joins equal neighbours into
 * solid and translucent rectangles. Of walks the cells row by row and closes a run where the fill
 * changes. AddRun then stacks the run on a matching one that ends just below it.
 */
#include "engine/graphics/drawing/coverage.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kCellPixels = 32;

enum class Fill { Clear, Solid, Translucent };

/// Filtering reaches one pixel past a cell, so its neighbours' edges count too.
Fill FillOf(const Image& image, int left, int bottom) {
    // The OR of the alphas stays 0 only if all are 0, and the AND stays 255 only if all are 255.
    std::uint8_t any = 0;
    std::uint8_t all = 255;
    const int right = std::min(left + kCellPixels + 1, image.width);
    const int top = std::min(bottom + kCellPixels + 1, image.height);
    for (int y = std::max(bottom - 1, 0); y < top; ++y) {
        for (int x = std::max(left - 1, 0); x < right; ++x) {
            any |= image.At(x, y).a;
            all &= image.At(x, y).a;
        }
    }
    if (any == 0) return Fill::Clear;
    return all == 255 ? Fill::Solid : Fill::Translucent;
}

void AddRun(std::vector<PixelRect>& rects, PixelRect run) {
    const auto below = std::ranges::find_if(rects, [&](const PixelRect& rect) {
        return rect.x == run.x && rect.width == run.width && rect.y + rect.height == run.y;
    });
    if (below == rects.end()) {
        rects.push_back(run);
    } else {
        below->height += run.height;
    }
}

}  // namespace

Coverage Coverage::Of(const Image& image) {
    Coverage coverage;
    for (int y = 0; y < image.height; y += kCellPixels) {
        int runStart = 0;
        Fill run = Fill::Clear;
        // One step past the right edge counts as clear and closes the last run: at width 70, x =
        // 96 ends it and min cuts it to 70.
        for (int x = 0; x < image.width + kCellPixels; x += kCellPixels) {
            const Fill fill = x < image.width ? FillOf(image, x, y) : Fill::Clear;
            if (fill == run) continue;
            if (run != Fill::Clear) {
                AddRun(run == Fill::Solid ? coverage.solid : coverage.translucent,
                       {runStart, y, std::min(x, image.width) - runStart, std::min(kCellPixels, image.height - y)});
            }
            run = fill;
            runStart = x;
        }
    }
    return coverage;
}

}  // namespace engine
