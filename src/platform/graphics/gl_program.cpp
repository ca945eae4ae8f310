/*
 * Assembles GLSL ES programs out of text templates and links them. Build hands Link a shader, or
 * null for the plain one, and Link fills the vertex and fragment templates, compiles both stages
 * through Attach and returns the linked program's name. Build then looks up the uniform locations,
 * which exist only after linking. A failure is logged and comes back as the name 0, with no
 * locations filled in.
 */
#include "platform/graphics/gl_program.h"

#include <array>
#include <string>

#include <fmt/core.h>

#include "engine/core/log.h"

namespace platform {
namespace {

// Indexed by Attribute, so the order must match that enum.
constexpr const char* kAttributeNames[kAttributeCount] = {"inPosition", "inUv", "inMeshUv", "inTint", "inAdded"};

// Filled in by fmt, hence the doubled braces around main. The first slot takes declarations, the
// second assignments. Clip space runs from -1 to 1, so screenUv turns an x of -1 into 0 and an x
// of 1 into 1.
constexpr std::string_view kVertexShader = R"(
attribute vec4 inPosition;
attribute vec2 inUv, inMeshUv;
attribute vec4 inTint, inAdded;
varying vec2 uv, meshUv, screenUv;
varying vec4 vertexTint, vertexAdded;
{}
void main() {{
    gl_Position = inPosition;
    uv = inUv;
    meshUv = inMeshUv;
    screenUv = inPosition.xy * 0.5 + 0.5;
    vertexTint = inTint;
    vertexAdded = inAdded;
    {}
}}
)";

// The #line makes the compiler count lines from the shader's own text, not from the declarations
// put before it.
constexpr std::string_view kFragmentShader = R"(
precision highp float;
varying vec2 uv, meshUv, screenUv;
{}
{}
#line 1
{}
)";

// Mesa takes its fast way only for a highp sampler, and there gets varying colours and repeating textures wrong. So
// the general form keeps the default precision on purpose.
constexpr std::string_view kColorings[] = {
    R"(
uniform highp sampler2D _MainTex;
vec4 Colored(vec4 texel) { return texel; })",
    R"(
uniform highp sampler2D _MainTex;
uniform vec4 tint;
vec4 Colored(vec4 texel) { return texel * tint; })",
    R"(
uniform sampler2D _MainTex, _Screen;
varying vec4 vertexTint, vertexAdded;
#define tint vertexTint
#define added vertexAdded
vec4 Colored(vec4 texel) { return texel * tint + added * texel.a; })"};

constexpr std::string_view kPlainMain = "void main() { gl_FragColor = Colored(texture2D(_MainTex, uv)); }";

std::span<const engine::Shader::Uniform> UniformsOf(const engine::Shader* shader) {
    return shader ? shader->Uniforms() : std::span<const engine::Shader::Uniform>();
}

/// Gives the compiler's complaints.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    // Compile status is not asked for here, since a stage that failed makes the link fail too.
    // Deleting the attached shader merely marks it, and it goes with the program.
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glDeleteShader(shader);
    return log.data();
}

GLuint Link(const engine::Shader* shader, Coloring coloring) {
    std::string varyings;
    std::string placements;
    std::string assignments;
    // Gives each texture its own coordinates. With a placement of (2, 2, 0.5, 0), a mesh
    // coordinate of (0.25, 0.5) becomes (1, 1).
    for (const auto& uniform : UniformsOf(shader)) {
        if (uniform.type != engine::Shader::UniformType::Texture) continue;
        varyings += fmt::format("varying vec2 {}Uv;\n", uniform.name);
        placements += fmt::format("uniform vec4 {}Placement;\n", uniform.name);
        assignments += fmt::format("{0}Uv = inMeshUv * {0}Placement.xy + {0}Placement.zw;\n", uniform.name);
    }

    const GLuint program = glCreateProgram();
    std::string log = Attach(program, GL_VERTEX_SHADER, fmt::format(kVertexShader, varyings + placements, assignments));
    log += Attach(program, GL_FRAGMENT_SHADER,
                  fmt::format(kFragmentShader, varyings, kColorings[static_cast<int>(coloring)],
                              shader ? shader->Source() : kPlainMain));
    // Bound locations take effect at the next link, so this must come before it.
    for (GLuint i = 0; i < kAttributeCount; ++i) glBindAttribLocation(program, i, kAttributeNames[i]);
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked) return program;
    engine::LogError("{} does not compile: {}", shader ? shader->File() : "The plain shader", log);
    glDeleteProgram(program);
    return 0;
}

}  // namespace

GlProgram GlProgram::Build(const engine::Shader* shader, Coloring coloring) {
    GlProgram program{Link(shader, coloring)};
    if (program.name == 0) return program;

    const auto locate = [&](const std::string& uniform) { return glGetUniformLocation(program.name, uniform.c_str()); };
    program.tint = locate("tint");
    program.screen = locate("_Screen");
    // Non-textures get an entry too, with a placement of -1, so that indices match the shader's
    // uniforms.
    for (const auto& uniform : UniformsOf(shader)) {
        program.uniforms.push_back({locate(uniform.name), locate(uniform.name + "Placement")});
    }
    return program;
}

}  // namespace platform
