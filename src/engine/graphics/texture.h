#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/assets.h"
#include "engine/graphics/drawing/coverage.h"
#include "engine/graphics/image.h"
#include "engine/io/display.h"

namespace engine {

class MediaDecoder;
class Resources;

/// A picture. Its file is decoded only when its pixels are asked for or it is about to be drawn. Row 0 and v = 0 are
/// at the bottom.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// New pixels for part of a blank texture.
    struct Patch {
        int x;
        int y;
        Image image;
    };

    static TexturePtr Load(Resources& resources, std::string_view name);
    /// From the bytes of a picture file; null when they are no picture.
    static TexturePtr FromBytes(std::string bytes);
    static TexturePtr FromImage(Image image);
    /// One whose pixels exist only on the device: for a camera to draw into, or to be patched.
    static TexturePtr Blank(Resolution size);

    explicit Texture(Resolution pixelSize) : size(pixelSize) {}

    int Width() const { return size.width; }
    int Height() const { return size.height; }
    /// In world units, as it was drawn.
    Vec2 NaturalSize() const { return Vec2(size.width, size.height) / pixelsPerUnit; }

    /// Decodes them on first use, and keeps them.
    const Image& Pixels();
    /// Coordinates outside the picture are held to its edge.
    Color ColorAt(int x, int y);

    void Write(Patch patch) { patches.push_back(std::move(patch)); }
    /// Makes a blank texture another size, and blank again.
    void Resize(Resolution newSize);

    // For drawing.

    bool IsBlank() const { return encoded.empty() && !pixels; }
    /// Decodes without keeping the pixels, and surveys them. Safe on any one thread.
    Image Survey();
    /// None until surveyed.
    const std::optional<Coverage>& GetCoverage() const { return coverage; }
    /// Whether its pixels can be decoded again from its file, which a survey has already measured.
    bool CanRedecode() const { return !encoded.empty() && coverage.has_value(); }
    /// Decodes its file again, touching nothing of the texture, so that it is safe beside drawing.
    Image Redecoded() const { return Decoded(); }
    std::vector<Patch> TakePatches() { return std::move(patches); }

    std::unique_ptr<DeviceResource> onDevice;
    /// The painter's count of frames when it last drew this.
    std::int64_t lastDrawn = -1;
    /// The world's count of steps when a view last drew this or came near it.
    int lastNear = -1;
    /// Whether a view that clears the screen has come near it, so that it is freed once that view has left it behind.
    bool isPassed = false;

private:
    Image Decoded() const;

    Resolution size;
    float pixelsPerUnit = 1;
    std::string encoded;
    const MediaDecoder* decoder = nullptr;
    std::optional<Image> pixels;
    std::optional<Coverage> coverage;
    std::vector<Patch> patches;
};

}  // namespace engine
