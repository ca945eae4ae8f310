#pragma once

#include <vector>

#include <GLES2/gl2.h>

#include "engine/graphics/shader.h"

namespace platform {

enum Attribute : GLuint { kPosition, kUv, kMeshUv, kTint, kAdded, kAttributeCount };

/// Where a program takes its colours from. The first two exist for software renderers, which fill more than twice as
/// fast with a shader that is no more than a texture times a constant.
enum class Coloring { None, Uniform, PerVertex };

/// One of the engine's shaders, wrapped in its declarations and linked.
struct GlProgram {
    /// Where one of the shader's uniforms is, and for a texture also its scale and offset.
    struct Location {
        GLint value;
        GLint placement;
    };

    /// A null shader is the plain one. One that does not compile is logged, and gives the name 0.
    static GlProgram Build(const engine::Shader* shader, Coloring coloring);

    GLuint name = 0;
    GLint tint = -1;
    GLint screen = -1;
    std::vector<Location> uniforms;  // in the shader's order
};

}  // namespace platform
