/*
 * Encodes pictures in memory with the SDL and WebP libraries and checks that the decoder gives
 * back the same pixels and sizes. The engine keeps the bottom row first while the formats start at
 * the top, so the encoding helpers and the decoder must both turn the rows. Broken headers must be
 * refused by measuring and decoding alike.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <webp/encode.h>

#include "platform/graphics/sdl_media_decoder.h"
#include "platform/graphics/sdl_surface.h"
#include "support/picture_files.h"

namespace {

using picture_files::PngHeader;

// Only for tiny pictures: the memory stream cannot grow beyond these 4096 bytes. The stream's
// position after saving is the length of the PNG.
std::string PngOf(const engine::Image& image) {
    std::string bytes(4096, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_EQ(IMG_SavePNG_RW(platform::ToSurface(image).get(), stream, 0), 0) << SDL_GetError();
    bytes.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    return bytes;
}

engine::Image Sample() {
    engine::Image image(3, 2);
    for (int i = 0; i < 6; ++i) {
        // The colour differs from pixel to pixel, so swapped rows or channels show. The last pixel
        // is (200, 7, 245, 250).
        image.pixels[i] = {std::uint8_t(40 * i), 7, std::uint8_t(250 - i), std::uint8_t(255 - i)};
    }
    return image;
}

/// Top row first, as the format keeps them.
std::string LosslessWebpOf(const engine::Image& image) {
    std::vector<engine::Pixel> rows;
    for (int y = image.height - 1; y >= 0; --y) {
        rows.insert(rows.end(), &image.At(0, y), &image.At(0, y) + image.width);
    }
    // The encoder allocates this buffer, so it is copied and then released with the library's own
    // call. A failed encoding has size 0 and yields an empty string.
    std::uint8_t* output = nullptr;
    const std::size_t size =
        WebPEncodeLosslessRGBA(reinterpret_cast<const std::uint8_t*>(rows.data()), image.width, image.height,
                               image.width * static_cast<int>(sizeof(engine::Pixel)), &output);
    std::string bytes(reinterpret_cast<const char*>(output), size);
    WebPFree(output);
    return bytes;
}

const platform::SdlMediaDecoder decoder;

TEST(MediaDecoder, ReadsALargeWebpBottomRowFirst) {
    // Several megabytes, as the largest sprite pages are, and opaque, since a clear pixel's colour need not survive.
    engine::Image large(1200, 1000);
    for (int y = 0; y < large.height; ++y) {
        for (int x = 0; x < large.width; ++x) {
            // The values wrap at 256, so x = 300 gives a red of 44. Green follows y, which reveals
            // rows in the wrong order.
            large.At(x, y) = {std::uint8_t(x), std::uint8_t(y), std::uint8_t(x / 5 + y / 7), 255};
        }
    }
    const std::string webp = LosslessWebpOf(large);
    ASSERT_FALSE(webp.empty());
    EXPECT_EQ(decoder.MeasureImage(webp), (engine::Resolution{1200, 1000}));
    const auto image = decoder.DecodeImage(webp);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 1200);
    EXPECT_EQ(image->height, 1000);
    EXPECT_TRUE(image->pixels == large.pixels);
}

TEST(MediaDecoder, ReadsAPngAsItWasWritten) {
    const std::string png = PngOf(Sample());
    EXPECT_EQ(decoder.MeasureImage(png), (engine::Resolution{3, 2}));
    const auto image = decoder.DecodeImage(png);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels, Sample().pixels);
}

TEST(MediaDecoder, MeasuresFromTheHeaderAlone) {
    // Neither file holds a pixel, and decoding either whole would take gigabytes.
    EXPECT_EQ(decoder.MeasureImage(PngHeader(47000, 47000)), (engine::Resolution{47000, 47000}));
    EXPECT_EQ(decoder.MeasureImage(picture_files::WebpHeader(16384, 16384)), (engine::Resolution{16384, 16384}));
}

TEST(MediaDecoder, RefusesABrokenPngHeader) {
    std::string shortChunk = PngHeader(4, 4), otherChunk = PngHeader(4, 4);
    // Bytes 8 to 11 of a PNG hold the length of the first chunk, which has to be 13 for a header;
    // this makes it 12. The chunk's type follows in bytes 12 to 15.
    shortChunk[11] = 12;
    otherChunk.replace(12, 4, "IDAT");
    // PNG limits a side to 2^31 - 1, and 0x80000000 is one more. The header's data ends with the
    // 29th byte, so 28 bytes cut off its last one.
    const std::pair<const char*, std::string> cases[] = {
        {"no width", PngHeader(0, 4)},
        {"no height", PngHeader(4, 0)},
        {"wider than the format allows", PngHeader(0x80000000, 4)},
        {"header of another length", shortChunk},
        {"another chunk first", otherChunk},
        {"cut short", PngHeader(4, 4).substr(0, 28)},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_FALSE(decoder.MeasureImage(bytes)) << name;
        EXPECT_FALSE(decoder.DecodeImage(bytes)) << name;
    }
}

}  // namespace
