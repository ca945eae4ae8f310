/*
 * Draws triangles with OpenGL ES 2, in colours premultiplied by their alpha. BeginFrame sets the
 * frame's size, BeginPass binds and perhaps clears a target, and Draw then chooses a program, sets
 * its uniforms and textures, and sends the vertices. GL objects hang on the engine's textures and
 * shaders through onDevice, and watch the device's lifetime through a weak pointer, since they may
 * outlast it. A current GL context is needed from construction on.
 */
#include "platform/graphics/gl_device.h"

#include <array>
#include <string_view>
#include <utility>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/graphics/material.h"
#include "platform/graphics/gl_program.h"

namespace platform {
namespace {

using engine::Pixel;
using engine::Texture;
using engine::Vertex;

constexpr Pixel kWhitePixel{255, 255, 255, 255};

struct GlTexture final : engine::DeviceResource {
    ~GlTexture() override {
        // Once the device is gone there is nothing left to delete on. A framebuffer that was not
        // made is 0, which GL ignores.
        if (device.expired()) return;
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &name);
    }

    std::weak_ptr<void> device;
    GLuint name = 0;
    GLuint framebuffer = 0;
};

struct GlShader final : engine::DeviceResource {
    ~GlShader() override {
        if (!device.expired()) glDeleteProgram(program.name);
    }

    std::weak_ptr<void> device;
    GlProgram program;
};

// The texture must have been through Upload, which sets onDevice; before that there is nothing to
// refer to.
GlTexture& GlSideOf(Texture& texture) {
    return static_cast<GlTexture&>(*texture.onDevice);
}

/// Blue first is the order of the window's pixels, which spares a software renderer a shuffle for each.
GLenum BestPixelFormat() {
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions.find("GL_EXT_texture_format_BGRA8888") == std::string_view::npos ? GL_RGBA : GL_BGRA_EXT;
}

// Finds the simplest program that will do, and needs at least one vertex. Vertices that share a
// white tint and add no colour need none, and a shared red tint takes a uniform. Mixed tints, an
// added colour or a repeating texture take the per-vertex program.
Coloring ColoringOf(const engine::DrawState& state, std::span<const Vertex> vertices) {
    const Pixel tint = vertices.front().tint;
    const bool isUniform = std::ranges::all_of(
        vertices, [&](const Vertex& vertex) { return vertex.tint == tint && vertex.added == Pixel(); });
    if (!isUniform || state.repeatsU || state.repeatsV) return Coloring::PerVertex;
    return tint == kWhitePixel ? Coloring::None : Coloring::Uniform;
}

// With no buffer bound these are plain addresses, which GL reads at glDrawArrays, so the vertices
// must live until then. The colour bytes are normalized, so 255 reaches the shader as 1.
void PointAt(const Vertex& first) {
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
    glVertexAttribPointer(kMeshUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.meshUv);
    glVertexAttribPointer(kTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.tint);
    glVertexAttribPointer(kAdded, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.added);
}

constexpr int kOpaque = 255;

/// Every product of a colour and an alpha, divided by 255 and rounded: a first frame in a level looks up tens of
/// millions of them.
class PremultipliedTable {
public:
    PremultipliedTable() {
        for (int alpha = 0; alpha <= kOpaque; ++alpha) {
            for (int channel = 0; channel <= kOpaque; ++channel) {
                // Adding 127 before the division rounds to the nearest: 100 at alpha 129 is 50.59,
                // and (12900 + 127) / 255 gives 51 where a bare division would give 50.
                products[alpha][channel] = static_cast<std::uint8_t>((channel * alpha + kOpaque / 2) / kOpaque);
            }
        }
    }

    const std::array<std::uint8_t, kOpaque + 1>& ByAlpha(std::uint8_t alpha) const { return products[alpha]; }

private:
    std::array<std::array<std::uint8_t, kOpaque + 1>, kOpaque + 1> products{};
};

// Changes the pixels in place, so an image may go through this just once: a second pass would
// darken it again and swap red and blue back.
template <bool isBlueFirst>
void Premultiply(engine::Image& image) {
    static const PremultipliedTable table;
    for (Pixel& pixel : image.pixels) {
        // A copy, because red is overwritten before blue is worked out from it.
        const Pixel straight = pixel;
        if (straight.a == kOpaque) {
            if (isBlueFirst) std::swap(pixel.r, pixel.b);
            continue;
        }
        const auto& scaled = table.ByAlpha(straight.a);
        pixel.r = scaled[isBlueFirst ? straight.b : straight.r];
        pixel.g = scaled[straight.g];
        pixel.b = scaled[isBlueFirst ? straight.r : straight.b];
    }
}

/// Replaces a blank texture that is missing or of another size, and says whether it did.
bool Resize(engine::TexturePtr& texture, engine::Resolution size) {
    if (texture && texture->Width() == size.width && texture->Height() == size.height) return false;
    texture = Texture::Blank(size);
    return true;
}

}  // namespace

GlDevice::GlDevice(Output destination)
    : output(destination), pixelFormat(BestPixelFormat()), white(Texture::FromImage({1, 1, kWhitePixel})) {
    // Draw uses the Coloring value as an index into this list, so the order here must follow the
    // enum's values.
    for (const Coloring coloring : {Coloring::None, Coloring::Uniform, Coloring::PerVertex}) {
        plainPrograms.push_back(GlProgram::Build(nullptr, coloring));
    }
    for (GLuint attribute = 0; attribute < kAttributeCount; ++attribute) glEnableVertexAttribArray(attribute);
    glDisable(GL_DITHER);
    // The source colour already contains its alpha, so it is added whole.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GlDevice::~GlDevice() {
    for (const GlProgram& program : plainPrograms) glDeleteProgram(program.name);
}

// Sends the pixels as they are, so they must already be in the form that Prepare gives. Without an
// image the storage is reserved and its contents are undefined. A resource that the texture had
// before is deleted when the new one takes its place.
void GlDevice::Upload(Texture& texture, const engine::Image* image) {
    auto resource = std::make_unique<GlTexture>();
    resource->device = lifetime;
    glGenTextures(1, &resource->name);
    glBindTexture(GL_TEXTURE_2D, resource->name);
    // GL's default filter expects mipmaps, and without them the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(pixelFormat), texture.Width(), texture.Height(), 0, pixelFormat,
                 GL_UNSIGNED_BYTE, image ? image->pixels.data() : nullptr);
    texture.onDevice = std::move(resource);
}

void GlDevice::BeginFrame(engine::Resolution screenSize) {
    // Nothing shows an offscreen frame, so nothing else waits for one to be drawn, and a software renderer would
    // queue frames, and the memory that each takes, as fast as they come.
    if (output == Output::Offscreen) glFinish();
    size = screenSize;
    // Uploaded at once, because BindTarget reaches for its GL side without checking. When drawing
    // to a window, offscreen stays null.
    if (output == Output::Offscreen && Resize(offscreen, size)) Upload(*offscreen, nullptr);
}

void GlDevice::BeginPass(Texture* target, engine::PixelRect viewport, std::optional<engine::Color> clearColor) {
    BindTarget(target);
    passViewport = viewport;
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    if (!clearColor) return;

    // A desktop may show what lies behind a window that is not opaque.
    const auto [r, g, b, a] = target ? *clearColor : clearColor->WithAlpha(1);
    // Premultiplied like the textures: an orange of 1, 0.5, 0 at alpha 0.5 is cleared to 0.5,
    // 0.25, 0, 0.5.
    glClearColor(r * a, g * a, b * a, a);
    // glClear pays no heed to the viewport, so the scissor confines it. It is switched off again,
    // or it would cut later draws.
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    glEnable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void GlDevice::Draw(const engine::DrawState& state, std::span<const Vertex> vertices) {
    const GlProgram& program = state.material ? ProgramOf(state.material->GetShader())
                                              : plainPrograms[static_cast<int>(ColoringOf(state, vertices))];
    // GL has no program 0, so such a draw is left out.
    if (program.name == 0) return;
    glUseProgram(program.name);

    const Pixel tint = vertices.front().tint;
    // One tint stands for the whole draw, taken from the first vertex; it is exact where
    // ColoringOf found the tints uniform.
    glUniform4fv(program.tint, 1, glm::value_ptr(engine::Vec4(tint.r, tint.g, tint.b, tint.a) / 255.0f));
    if (state.material) SetUniforms(program, *state.material);
    BindTexture(0, state.texture, state.repeatsU, state.repeatsV);
    state.blends ? glEnable(GL_BLEND) : glDisable(GL_BLEND);

    PointAt(vertices.front());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

// Reads the size that BeginFrame set, from the offscreen texture or the window, and leaves that
// target bound. The rows come in GL's order, lowest first, and are not turned over here.
engine::Image GlDevice::Capture() {
    BindTarget(nullptr);
    engine::Image image(size.width, size.height);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    for (Pixel& pixel : image.pixels) pixel.a = 255;
    return image;
}

const GlProgram& GlDevice::ProgramOf(const engine::Shader& shader) {
    // Built at the first draw and kept on the shader whatever came of it, so a failed build is not
    // repeated for each draw.
    if (!shader.onDevice) {
        auto resource = std::make_unique<GlShader>();
        resource->device = lifetime;
        resource->program = GlProgram::Build(&shader, Coloring::PerVertex);
        shader.onDevice = std::move(resource);
    }
    return static_cast<const GlShader&>(*shader.onDevice).program;
}

void GlDevice::SetUniforms(const GlProgram& program, const engine::Material& material) {
    using Type = engine::Shader::UniformType;
    // Unit 0 belongs to the texture of the draw itself. A material with two textures takes units 1
    // and 2, and a copy of the screen would then go to 3.
    int unit = 1;
    // Walked in step with the shader's uniforms, so both lists must have the same order and
    // length. The material must also have a property for each of these names.
    auto location = program.uniforms.begin();
    for (const auto& uniform : material.GetShader().Uniforms()) {
        const engine::Material::Property& property = *material.Find(uniform.name);
        const float* value = glm::value_ptr(property.value);
        switch (uniform.type) {
            case Type::Float: glUniform1fv(location->value, 1, value); break;
            case Type::Vec2: glUniform2fv(location->value, 1, value); break;
            case Type::Vec3: glUniform3fv(location->value, 1, value); break;
            case Type::Vec4: glUniform4fv(location->value, 1, value); break;
            case Type::Texture:
                // A texture property's four numbers are its placement, so they go to a uniform of
                // their own beside the sampler.
                glUniform4fv(location->placement, 1, value);
                glUniform1i(location->value, unit);
                BindTexture(unit++, property.texture.get(), true, true);
                break;
        }
        ++location;
    }
    if (material.GetShader().ReadsScreen()) {
        glUniform1i(program.screen, unit);
        BindScreenCopy(unit);
    }
}

void GlDevice::BindTexture(int unit, Texture* texture, bool repeatsU, bool repeatsV) {
    // A single white pixel stands in for a missing texture, so one shader serves both cases.
    Texture& shown = texture ? *texture : *white;
    // The unit is chosen before the texture is made resident, for Upload binds to the active unit
    // and would otherwise displace another unit's texture.
    glActiveTexture(GL_TEXTURE0 + unit);
    engine::MakeResident(shown, *this);
    glBindTexture(GL_TEXTURE_2D, GlSideOf(shown).name);
    // In ES 2 wrapping belongs to the texture and not to the draw, so it is set again at each
    // binding.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeatsU ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeatsV ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    for (auto& [x, y, image] : shown.TakePatches()) {
        // Patches need the same channel order and premultiplication as the texture that they are
        // written into.
        Prepare(image);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, pixelFormat, GL_UNSIGNED_BYTE,
                        image.pixels.data());
    }
}

void GlDevice::BindScreenCopy(int unit) {
    const auto [x, y, width, height] = passViewport;
    const bool isNew = Resize(screenCopy, {width, height});
    BindTexture(unit, screenCopy.get(), false, false);
    // Only a texture without alpha can be copied from every kind of window.
    if (isNew) glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    // Takes what has been drawn so far within the pass's viewport, and so must run before the draw
    // that reads it. It writes to the texture that BindTexture has just left bound on the active
    // unit.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, width, height);
}

void GlDevice::BindTarget(Texture* target) {
    // Without a target the offscreen texture is used, and without that the window, which is
    // framebuffer 0.
    if (!target) target = offscreen.get();
    if (!target) return glBindFramebuffer(GL_FRAMEBUFFER, 0);

    GlTexture& texture = GlSideOf(*target);
    // The framebuffer is made when a texture first serves as a target, and the attachment then
    // lasts. A new Upload brings a new GlTexture, whose 0 leads back here.
    const bool isNew = texture.framebuffer == 0;
    if (isNew) glGenFramebuffers(1, &texture.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, texture.framebuffer);
    if (isNew) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name, 0);
}

/// Filtering premultiplied colours keeps those of clear pixels from fringing the edges.
void GlDevice::Prepare(engine::Image& image) const {
    pixelFormat == GL_BGRA_EXT ? Premultiply<true>(image) : Premultiply<false>(image);
}

}  // namespace platform
