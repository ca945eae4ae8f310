/*
 * Keeps a shader beside a flat list of named values, and reads both from data. SetShader adds the
 * properties that the shader needs, with their starting values; the getters and setters then find
 * them by name. Decode applies the shader before the other entries, because an entry that names no
 * property of the material is refused. `_Color` follows the shader's role until something sets it.
 */
#include "engine/graphics/material.h"

#include <fmt/core.h>

#include "engine/data/codec.h"

namespace engine {
namespace {

// Scale (1, 1), then offset (0, 0): uv × scale + offset gives back the same uv.
constexpr Vec4 kUnmoved{1, 1, 0, 0};

Vec4 NeutralColor(ColorRole role) {
    return Vec4(role == ColorRole::Added || role == ColorRole::Transparency ? 0 : 1);
}

// Starts from a value-initialized T. For a Material that runs the default constructor, so "Tinted"
// is in place before the data names another shader.
template <class T>
T Read(const DataNode& node, Decoder& decoder) {
    T value{};
    Decode(node, decoder, value);
    return value;
}

/// `entry` is one of `picture`, `offset` and `tiling`; false for any other.
bool DecodeTextureEntry(const DataNode& entry, Decoder& decoder, Material& material, std::string_view name) {
    if (entry.key == "picture") {
        material.SetTexture(name, Read<TexturePtr>(entry, decoder));
    } else if (entry.key == "offset") {
        material.SetTextureOffset(name, Read<Vec2>(entry, decoder));
    } else if (entry.key == "tiling") {
        material.SetTextureScale(name, Read<Vec2>(entry, decoder));
    } else {
        return false;
    }
    return true;
}

// `_MainTex` counts even when the shader does not declare it, since SetShader adds it for every
// shader.
bool IsTexture(const Material& material, std::string_view name) {
    return name == kMainTexture || std::ranges::any_of(material.GetShader().Uniforms(), [&](const auto& uniform) {
               return uniform.name == name && uniform.type == Shader::UniformType::Texture;
           });
}

// The form of the value picks the setter, as data states no type: 0.5 is stored as (0.5, 0, 0, 0),
// and text that starts with '#' is read as a colour.
void DecodeProperty(const DataNode& node, Decoder& decoder, Material& material, std::string_view name) {
    // Has to come before the setters, which would quietly add a misspelt name as a new property.
    if (!material.HasProperty(name)) node.RefuseUnknown("material property", name);
    if (IsTexture(material, name)) {
        // A bare value is the picture alone, and leaves the scale and offset as they are.
        if (!node.IsMap()) return material.SetTexture(name, Read<TexturePtr>(node, decoder));
        for (const DataNode& entry : node.Map()) {
            if (!DecodeTextureEntry(entry, decoder, material, name)) entry.RefuseUnknown("key", entry.key);
        }
    } else if (node.items.size() == 2) {
        // Pairs are taken out before the next test, which reads a list as a colour: [2, 3] becomes
        // (2, 3, 0, 0).
        material.SetVector(name, Vec4(Read<Vec2>(node, decoder), 0, 0));
    } else if (node.IsList() || node.text.starts_with('#')) {
        material.SetColor(name, Read<Color>(node, decoder));
    } else {
        material.SetFloat(name, Read<float>(node, decoder));
    }
}

}  // namespace

MaterialPtr Material::Load(Resources& resources, std::string_view name) {
    const DataNode* node = resources.Definition("materials", name);
    if (!node) return nullptr;
    Decoder decoder(resources);
    return std::make_shared<Material>(Read<Material>(*node, decoder));
}

Material::Material() : Material("Tinted") {}

Material::Material(std::string_view shaderName) {
    SetShader(shaderName);
}

// Values already in the list stay, including those that the new shader has no use for, so going
// back to an earlier shader finds them again. The shader must not be null, as its role is read
// here.
void Material::SetShader(ShaderPtr value) {
    shader = std::move(value);
    Property& color = FindOrAdd(kMainColor, {});
    // Written before the next FindOrAdd, which may grow the list and leave `color` dangling.
    if (!hasOwnColor) color.value = NeutralColor(shader->Role());
    FindOrAdd(kMainTexture, kUnmoved);
    if (shader->Role() == ColorRole::Added) FindOrAdd(kMultiplyColor, Vec4(1));
    // The properties added above are found again here, so a uniform of the same name does not
    // bring in its own initial value.
    for (const Shader::Uniform& uniform : shader->Uniforms()) {
        FindOrAdd(uniform.name, uniform.type == Shader::UniformType::Texture ? kUnmoved : uniform.initial);
    }
}

void Material::SetShader(std::string_view name) {
    ShaderPtr found = LoadResource<Shader>(name);
    if (!found) throw DataError(fmt::format("unknown shader \"{}\"", name));
    SetShader(std::move(found));
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

void Material::SetColor(std::string_view name, Color color) {
    SetVector(name, {color.r, color.g, color.b, color.a});
}

Vec4 Material::GetVector(std::string_view name) const {
    const Property* property = Find(name);
    return property ? property->value : Vec4();
}

void Material::SetVector(std::string_view name, Vec4 value) {
    // Stays true once set, even if the value equals the neutral one, and copies of the material
    // carry it along.
    hasOwnColor |= name == kMainColor;
    FindOrAdd(name, {}).value = value;
}

TexturePtr Material::GetTexture(std::string_view name) const {
    const Property* property = Find(name);
    return property ? property->texture : nullptr;
}

void Material::SetTexture(std::string_view name, TexturePtr texture) {
    FindOrAdd(name, kUnmoved).texture = std::move(texture);
}

Vec2 Material::TextureOffset(std::string_view name) const {
    const Vec4 placement = GetVector(name);
    return {placement.z, placement.w};
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
    Vec4& placement = FindOrAdd(name, kUnmoved).value;
    // Vec2(placement) keeps the scale: (2, 2, 0, 0) with the offset (0.5, 0) becomes (2, 2, 0.5,
    // 0).
    placement = Vec4(Vec2(placement), offset);
}

void Material::SetTextureScale(std::string_view name, Vec2 scale) {
    Vec4& placement = FindOrAdd(name, kUnmoved).value;
    placement = Vec4(scale, placement.z, placement.w);
}

const Material::Property* Material::Find(std::string_view name) const {
    const auto match = std::ranges::find(properties, name, &Property::name);
    return match == properties.end() ? nullptr : &*match;
}

// The reference holds until the next property is added. `initial` counts only for a new property;
// a found one keeps its value.
Material::Property& Material::FindOrAdd(std::string_view name, Vec4 initial) {
    const auto match = std::ranges::find(properties, name, &Property::name);
    return match == properties.end() ? properties.emplace_back(Property{std::string(name), initial}) : *match;
}

void Decode(const DataNode& node, Decoder& decoder, Material& material) {
    // The shader decides which properties there are, wherever it is written.
    if (const DataNode* shader = node.Find("shader"); shader && !shader->IsNull()) {
        material.SetShader(Read<ShaderPtr>(*shader, decoder));
    }
    for (const DataNode& entry : node.Map()) {
        // At this level `picture`, `offset` and `tiling` belong to `_MainTex`, so a shader
        // property with one of these names cannot be reached from here.
        if (entry.key == "shader" || DecodeTextureEntry(entry, decoder, material, kMainTexture)) continue;
        DecodeProperty(entry, decoder, material, entry.key == "color" ? kMainColor : std::string_view(entry.key));
    }
}

}  // namespace engine
