#pragma once

#include <array>
#include <memory>

#include "engine/graphics/drawing/render_device.h"

namespace engine {
class Shader;
}

namespace platform {

struct GlProgram;

/// Draws with the OpenGL ES 2 context that is current, which must outlive it. Textures and shaders may outlive both.
class GlDevice final : public engine::RenderDevice {
public:
    /// Offscreen, the screen is a texture of whatever size each frame asks for, and the window's size is of no account.
    enum class Output { Window, Offscreen };

    explicit GlDevice(Output output = Output::Window);
    ~GlDevice() override;

    void Upload(engine::Texture& texture, const engine::Image* image) override;
    void Prepare(engine::Image& image) const override;
    void BeginFrame(engine::Resolution screenSize) override;
    void BeginPass(engine::Texture* target, engine::PixelRect viewport,
                   std::optional<engine::Color> clearColor) override;
    void Draw(const engine::DrawState& state, std::span<const engine::Vertex> vertices) override;
    engine::Image Capture() override;

private:
    const GlProgram& ProgramOf(const engine::Shader& shader);
    void SetUniforms(const GlProgram& program, const engine::Material& material);
    void BindTexture(int unit, engine::Texture* texture, bool repeatsU, bool repeatsV);
    void BindScreenCopy(int unit);
    void BindTarget(engine::Texture* target);

    /// Resources watch it, and leave their GL objects to the context once it is gone.
    std::shared_ptr<void> lifetime = std::make_shared<char>();
    Output output;
    unsigned pixelFormat;
    std::vector<GlProgram> plainPrograms;  // by Coloring
    engine::TexturePtr white;
    engine::TexturePtr offscreen;
    engine::TexturePtr screenCopy;
    engine::Resolution size;
    engine::PixelRect passViewport;
};

}  // namespace platform
