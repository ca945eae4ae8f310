#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <zlib.h>

// Picture files made byte by byte, for the readers of what is downloaded. They claim whatever size a test needs,
// without the pixels ever being held.

namespace picture_files {

inline void AppendBigEndian(std::string& bytes, std::uint32_t number) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(number >> shift & 0xff);
}

inline void AppendLittleEndian(std::string& bytes, std::uint32_t number, int size) {
    for (int shift = 0; shift < 8 * size; shift += 8) bytes += static_cast<char>(number >> shift & 0xff);
}

inline void AppendChunk(std::string& png, std::string_view type, std::string_view data) {
    std::string body = std::string(type).append(data);
    AppendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    png += body;
    AppendBigEndian(png, crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
}

/// The signature and the header chunk of a PNG file of one-bit grey pixels, and nothing after them.
inline std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    std::string header;
    AppendBigEndian(header, width);
    AppendBigEndian(header, height);
    header += std::string_view("\1\0\0\0\0", 5);  // one bit, grey, and the only compression, filter and order
    std::string png = "\x89PNG\r\n\x1a\n";
    AppendChunk(png, "IHDR", header);
    return png;
}

/// The same row of bytes, many times over, as a zlib stream.
inline std::string Deflated(std::string row, std::uint32_t times) {
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    std::string deflated;
    char buffer[1 << 16];
    for (std::uint32_t written = 0; written <= times; ++written) {
        const bool isLast = written == times;
        stream.next_in = reinterpret_cast<Bytef*>(row.data());
        stream.avail_in = isLast ? 0 : static_cast<uInt>(row.size());
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, isLast ? Z_FINISH : Z_NO_FLUSH);
            deflated.append(buffer, sizeof buffer - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return deflated;
}

/// A whole PNG file, black. Blank rows deflate a thousandfold, so 47,000 × 47,000 pixels take 268 KB.
inline std::string BlankPng(std::uint32_t width, std::uint32_t height) {
    std::string png = PngHeader(width, height);
    const std::string row(1 + (width + 7) / 8, '\0');  // each row starts with its filter, none
    AppendChunk(png, "IDAT", Deflated(row, height));
    AppendChunk(png, "IEND", "");
    return png;
}

/// The 30 bytes of a WebP file that say what size its canvas is, and no picture.
inline std::string WebpHeader(std::uint32_t width, std::uint32_t height) {
    std::string webp = "RIFF";
    AppendLittleEndian(webp, 22, 4);
    webp += "WEBPVP8X";
    AppendLittleEndian(webp, 10, 4);
    AppendLittleEndian(webp, 0, 4);  // no alpha, animation or metadata
    AppendLittleEndian(webp, width - 1, 3);
    AppendLittleEndian(webp, height - 1, 3);
    return webp;
}

}  // namespace picture_files
