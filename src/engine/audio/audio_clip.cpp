/*
 * Finds a clip by name and works out its playing time without decoding it. Load resolves the path
 * and yields null when no file is found. The first call of Length reads a stretch at each end of
 * the file, divides the sample count by the sample rate and keeps the result, even a 0, for later
 * calls.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

#include <fmt/core.h>

#include "engine/data/resources.h"

namespace engine {
namespace {

// A 27-byte header, 255 segment sizes and 255 * 255 bytes of data: a tail this long reaches back
// to the start of the last page.
constexpr std::streamoff kMaxPageBytes = 65307;
constexpr std::string_view kIdentificationMark = "\1vorbis";
// Counted from the mark's start: 7 bytes of mark, 4 of version, 1 of channels.
constexpr std::size_t kSampleRateOffset = 12;
/// A page's signature and version, followed by its flags and then the number of samples up to its end.
constexpr std::string_view kPageMark{"OggS\0", 5};
constexpr std::size_t kSampleCountOffset = 6;

std::string ReadAt(std::ifstream& stream, std::streamoff start, std::streamoff count) {
    std::string bytes(static_cast<std::size_t>(count), '\0');
    stream.seekg(start).read(bytes.data(), count);
    return bytes;
}

/// 0 when the mark was not found or the number does not fit behind it.
std::uint64_t LittleEndian(std::string_view bytes, std::size_t mark, std::size_t offset, std::size_t size) {
    if (mark == std::string_view::npos || mark + offset + size > bytes.size()) return 0;
    // Goes from the last byte to the first: 80 BB 00 00 gives 0xBB80, or 48000.
    std::uint64_t value = 0;
    while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[mark + offset + size]);
    return value;
}

double ReadLength(const std::string& file) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    // Opened at its end, the stream tells its size here, or -1 if it failed to open.
    const std::streamoff size = stream.tellg();
    if (size <= 0) return 0;
    const std::streamoff span = std::min(size, kMaxPageBytes);
    const std::string head = ReadAt(stream, 0, span);
    const std::string tail = ReadAt(stream, size - span, span);
    const std::uint64_t rate = LittleEndian(head, head.find(kIdentificationMark), kSampleRateOffset, 4);
    const std::uint64_t samples = LittleEndian(tail, tail.rfind(kPageMark), kSampleCountOffset, 8);
    return rate > 0 ? static_cast<double>(samples) / static_cast<double>(rate) : 0;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(Resources& resources, std::string_view name) {
    const auto file = resources.FindFile(fmt::format("audio/{}.ogg", name));
    return file ? std::make_shared<AudioClip>(*file) : nullptr;
}

double AudioClip::Length() const {
    if (!length) length = ReadLength(file);
    return *length;
}

}  // namespace engine
