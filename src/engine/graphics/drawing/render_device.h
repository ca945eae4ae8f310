#pragma once

#include <optional>
#include <span>

#include "engine/core/math.h"
#include "engine/graphics/texture.h"

namespace engine {

class Material;

/// Colours are premultiplied by their alpha.
struct Vertex {
    Vec3 position;  // in clip space
    Vec2 uv;        // of the main texture
    Vec2 meshUv;    // before any texture's scale and offset
    Pixel tint;
    Pixel added;
};

/// What all the triangles of one draw call have in common.
struct DrawState {
    const Material* material = nullptr;  // for its shader and that shader's uniforms; null when the shader is plain
    Texture* texture = nullptr;          // null for white
    bool blends = true;
    bool repeatsU = false;
    bool repeatsV = false;

    bool operator==(const DrawState&) const = default;
};

/// Draws triangles in the order given, without culling or a depth buffer. A world's textures and shaders live on one
/// device only.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    /// Puts the texture on the device; a blank one comes without an image. The image has been through Prepare.
    virtual void Upload(Texture& texture, const Image* image) = 0;
    /// Turns a decoded picture into the form in which the device keeps it. Safe on any thread, so that it can run
    /// beside the decoding.
    virtual void Prepare(Image& image) const = 0;

    virtual void BeginFrame(Resolution screenSize) = 0;
    /// A null target is the screen.
    virtual void BeginPass(Texture* target, PixelRect viewport, std::optional<Color> clearColor) = 0;
    /// Takes three vertices for each triangle.
    virtual void Draw(const DrawState& state, std::span<const Vertex> vertices) = 0;

    /// The screen as drawn so far.
    virtual Image Capture() = 0;
};

/// Uploads the texture unless it is on the device already.
void MakeResident(Texture& texture, RenderDevice& device);

}  // namespace engine
