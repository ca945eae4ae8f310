#include "engine/graphics/shader.h"

#include <map>
#include <sstream>

#include <fmt/core.h>

#include "engine/data/resources.h"

namespace engine {
namespace {

// Leaves the choice as it was when the word is unknown or the line has ended.
template <class T>
bool ReadChoice(std::istream& words, const std::map<std::string, T>& choices, T& choice) {
    std::string word;
    words >> word;
    const auto match = choices.find(word);
    if (match != choices.end()) choice = match->second;
    return match != choices.end();
}

}  // namespace

ShaderPtr Shader::Load(Resources& resources, std::string_view name) {
    auto shader = std::make_shared<Shader>();
    shader->file = fmt::format("shaders/{}.glsl", name);
    auto source = resources.ReadFile(shader->file);
    if (!source) return nullptr;
    shader->source = std::move(*source);

    std::istringstream lines(shader->source);
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (line.starts_with("void main")) shader->plain = false;
        if ((first == "#pragma" && !shader->ReadPragma(words)) || (first == "uniform" && !shader->ReadUniform(words))) {
            throw DataError(fmt::format("{}:{}: cannot read \"{}\"", shader->file, number, line));
        }
    }
    return shader;
}

bool Shader::ReadPragma(std::istream& words) {
    using enum ColorRole;
    std::string name;
    words >> name;
    if (name == "color") {
        return ReadChoice(words, {{"tint", Tint}, {"added", Added}, {"transparency", Transparency}, {"light", Light}},
                          role);
    }
    // Fails when no name follows, which Load turns into an error.
    if (name == "switch") return static_cast<bool>(words >> switchName);
    trimmed |= name == "trim";
    planar |= name == "planar";
    readsScreen |= name == "screen";
    return name == "trim" || name == "planar" || name == "screen";
}

bool Shader::ReadUniform(std::istream& words) {
    Uniform uniform{};
    const bool isKnown = ReadChoice(words,
                                    {{"float", UniformType::Float},
                                     {"vec2", UniformType::Vec2},
                                     {"vec3", UniformType::Vec3},
                                     {"vec4", UniformType::Vec4},
                                     {"sampler2D", UniformType::Texture}},
                                    uniform.type);
    // The semicolon must touch the name: `uniform float _Cut;` passes, `_Cut ;` does not.
    if (!isKnown || !(words >> uniform.name) || !uniform.name.ends_with(';')) return false;
    uniform.name.pop_back();

    std::string comment;
    std::string equals;
    // Starting values stand in a trailing comment set off by spaces. `uniform float _Cut; // =
    // 0.5` reads `//`, then `=`, then 0.5 into the first component; numbers that are left out are
    // no error.
    if (words >> comment >> equals && equals == "=") {
        for (int i = 0; i < 4; ++i) words >> uniform.initial[i];
    }
    uniforms.push_back(std::move(uniform));
    return true;
}

}  // namespace engine
