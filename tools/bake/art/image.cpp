/*
 * Crops, trims and halves cels, draws them onto one another through cairo, and encodes images as
 * WebP. A canvas works directly on the pixels of its target, so the cel must outlive it and keep
 * its storage in place. Pixels stay premultiplied, as cairo wants them, until SaveWebp turns a
 * copy into straight alpha for the encoder.
 */
#include "bake/art/image.h"

#include <climits>

#include <webp/encode.h>

#include "bake/driver/files.h"

namespace bake {
namespace {

constexpr uint32_t kFaintestAlpha = 4;  // of 255: anything fainter is trimmed off
constexpr int kBleedPixels = 3;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Borrows the pixels without copying them, so the image must outlive each use of the surface. The
// cast lets a const image serve as a source, which is only read.
Surface SurfaceOver(const Image& image) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(image.cells.data()));
    return {
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, image.size.x, image.size.y, image.size.x * 4),
        cairo_surface_destroy};
}

uint32_t Unpremultiplied(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) return pixel;
    // Half of alpha is added to round to the nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
    // 128. No channel may exceed alpha, or the result would spill into the channel above.
    const auto channel = [&](int shift) { return ((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

uint32_t WithAlphaRounded(uint32_t pixel, uint32_t step) {
    // Rounds to the nearest multiple of the step, which must not be 0. With a step of 8, alpha 100
    // becomes 104.
    const uint32_t alpha = ((pixel >> 24) + step / 2) / step * step;
    if (alpha == 0) return 0;
    // The topmost level becomes fully opaque, since a multiple of the step may miss 255: with a
    // step of 8, alpha 250 rounds to 248 and is then raised to 255.
    return (alpha + step > 255 ? 255 : alpha) << 24 | (pixel & 0xFFFFFF);
}

/// Gives clear pixels their neighbours' colours, so that filtering draws no dark fringe.
void Bleed(Image& image) {
    for (int pass = 0; pass < kBleedPixels; ++pass) {
        // Reading from a copy limits each pass to one pixel of spread. A value of 0 marks a pixel
        // that has no colour yet.
        const Image before = image;
        ForEachCell(image.size, [&](int x, int y) {
            if (before(x, y) != 0) return;
            // Alpha is in the top bits, so the greatest value favours the most opaque neighbour.
            // The mask keeps the pixel clear.
            image(x, y) = 0xFFFFFF & std::max({before.Clamped(x - 1, y), before.Clamped(x + 1, y),
                                               before.Clamped(x, y - 1), before.Clamped(x, y + 1)});
        });
    }
    // An edge where the bleeding stops would cost as much to encode as a visible one.
    for (size_t i = 1; i < image.cells.size(); ++i) {
        if (image.cells[i] == 0) image.cells[i] = image.cells[i - 1] & 0xFFFFFF;
    }
}

WebPConfig ConfigFor(Compression compression) {
    WebPConfig config;
    if (!WebPConfigInit(&config)) throw std::runtime_error("the WebP library does not match its headers");
    config.lossless = compression.quality == 0;
    // For lossless pictures quality is effort. The encoder's greatest effort makes smaller files at the same fidelity,
    // and costs time only in baking.
    config.quality = config.lossless ? 100 : compression.quality;
    config.use_sharp_yuv = compression.sharpColours;
    config.method = 6;
    // Otherwise a lossless encoding could change the colours under clear pixels, which Bleed has
    // just filled in.
    config.exact = config.lossless;
    // The loop filter would smooth the paper's grain away, and it slows down decoding.
    config.filter_strength = 0;
    return config;
}

}  // namespace

Field AlphaOf(const Image& image) {
    return image.Map([](uint32_t pixel) { return float(pixel >> 24) / 255; });
}

// Takes `from` in the same coordinates as the corner. The request may reach beyond the image, and
// what lies there stays clear.
Cel Cel::Cropped(ivec2 from, ivec2 size) const {
    Cel result{Image(size), from};
    const ivec2 first = glm::max(from, corner), last = glm::min(from + size, corner + image.size);
    for (int y = first.y; y < last.y && first.x < last.x; ++y) {
        std::copy_n(&image(first.x - corner.x, y - corner.y), last.x - first.x,
                    &result.image(first.x - from.x, y - from.y));
    }
    return result;
}

Cel Cel::Trimmed() const {
    // These starting values yield to the first visible pixel. If there is none, `last` stays
    // negative and the cel comes back empty.
    ivec2 first(INT_MAX), last(-1);
    ForEachCell(image.size, [&](int x, int y) {
        if (image(x, y) >> 24 < kFaintestAlpha) return;
        first = glm::min(first, {x, y});
        last = glm::max(last, {x, y});
    });
    return last.x < 0 ? Cel{} : Cropped(corner + first, last - first + 1);
}

Cel Cel::Halved() const {
    Cel result{Image(image.size / 2), corner / 2};
    ForEachCell(result.image.size,
                [&](int x, int y) { result.image(x, y) = Pack(Sample(image, vec2(x, y) * 2.0f + 1.0f)); });
    return result;
}

// The context keeps its own reference to the surface, so the temporary may go. The shift lets
// callers draw in the cel's coordinates rather than from its first pixel.
Canvas::Canvas(Cel& target) : context(cairo_create(SurfaceOver(target.image).get()), cairo_destroy) {
    cairo_translate(Context(), -target.corner.x, -target.corner.y);
}

void Canvas::Draw(const Cel& source, const glm::mat3& transform, float opacity) {
    // A matrix without an inverse would spoil the context for good.
    if (source.image.Empty() || std::abs(glm::determinant(transform)) < 1e-4f) return;
    const cairo_matrix_t matrix{transform[0].x, transform[0].y, transform[1].x,
                                transform[1].y, transform[2].x, transform[2].y};
    // Restoring drops the transform and also the source, which points into the pixels of a cel
    // that may soon be gone.
    cairo_save(Context());
    cairo_transform(Context(), &matrix);
    cairo_set_source_surface(Context(), SurfaceOver(source.image).get(), source.corner.x, source.corner.y);
    cairo_pattern_set_filter(cairo_get_source(Context()), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(Context(), opacity);
    cairo_restore(Context());
}

void Canvas::SavePng(const std::filesystem::path& file) const {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    if (cairo_surface_write_to_png(cairo_get_target(Context()), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

glm::mat3 Translation(vec2 offset) {
    // The matrix is listed column by column, so the offset comes last.
    return {1, 0, 0, 0, 1, 0, offset.x, offset.y, 1};
}

glm::mat3 Scaling(vec2 factors) {
    return {factors.x, 0, 0, 0, factors.y, 0, 0, 0, 1};
}

glm::mat3 Rotation(float degrees) {
    const float cosine = std::cos(glm::radians(degrees)), sine = std::sin(glm::radians(degrees));
    return {cosine, sine, 0, -sine, cosine, 0, 0, 0, 1};
}

void SaveWebp(const Image& image, Compression compression, const std::filesystem::path& file) {
    // The order matters: the colours must be divided by the alpha they were multiplied with before
    // it is rounded, and rounding can clear pixels that Bleed then has to fill.
    Image straight =
        image.Map([&](uint32_t pixel) { return WithAlphaRounded(Unpremultiplied(pixel), compression.alphaStep); });
    Bleed(straight);

    const WebPConfig config = ConfigFor(compression);
    WebPMemoryWriter bytes;
    WebPMemoryWriterInit(&bytes);
    WebPPicture picture{};
    picture.use_argb = 1;
    picture.width = picture.argb_stride = image.size.x;
    picture.height = image.size.y;
    // The picture borrows these pixels, and freeing it leaves them to `straight`.
    picture.argb = straight.cells.data();
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &bytes;
    const bool encoded = WebPEncode(&config, &picture);
    // The bytes are copied out and the encoder's memory released before the check, so a failure
    // leaks nothing.
    const std::string result(bytes.mem, bytes.mem + bytes.size);
    WebPPictureFree(&picture);
    WebPMemoryWriterClear(&bytes);
    if (!encoded) throw std::runtime_error("cannot encode " + file.filename().string());
    WriteFile(file, result);
}

}  // namespace bake
