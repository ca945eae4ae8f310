#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/assets.h"

namespace engine {

class Resources;

/// What a material's `_Color` does.
enum class ColorRole { Tint, Added, Transparency, Light };

/// A fragment program from shaders/<name>.glsl, with what the engine must know of it before any device compiles it.
/// docs/drawing.md describes the file.
class Shader {
public:
    enum class UniformType { Float, Vec2, Vec3, Vec4, Texture };

    struct Uniform {
        std::string name;
        UniformType type;
        Vec4 initial;
    };

    static ShaderPtr Load(Resources& resources, std::string_view name);

    ColorRole Role() const { return role; }
    /// True for one without a `main`: it shows its picture in its colour, and all such share one program.
    bool IsPlain() const { return plain; }
    /// Whether it draws nothing where its main picture is clear.
    bool IsTrimmed() const { return plain || trimmed; }
    /// Whether its further textures are laid by the vertices' x and y, and not by the mesh's texture coordinates.
    bool IsPlanar() const { return planar; }
    bool ReadsScreen() const { return readsScreen; }
    /// The float at whose zero it draws nothing; may be empty.
    const std::string& Switch() const { return switchName; }
    std::span<const Uniform> Uniforms() const { return uniforms; }
    const std::string& Source() const { return source; }
    const std::string& File() const { return file; }

    mutable std::unique_ptr<DeviceResource> onDevice;

private:
    bool ReadPragma(std::istream& words);
    bool ReadUniform(std::istream& words);

    std::string file;
    std::string source;
    ColorRole role = ColorRole::Tint;
    bool plain = true;
    bool trimmed = false;
    bool planar = false;
    bool readsScreen = false;
    std::string switchName;
    std::vector<Uniform> uniforms;
};

}  // namespace engine
