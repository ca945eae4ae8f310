#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/assets.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"

namespace engine {

class Decoder;
struct DataNode;

inline constexpr std::string_view kMainColor = "_Color";
inline constexpr std::string_view kMainTexture = "_MainTex";
inline constexpr std::string_view kMultiplyColor = "_MultiplyColor";

/// A shader and the values of its named properties. Reading one that is missing gives zero; setting one adds it.
/// Copy a material to vary it: equal materials are batched whether or not they are the same object.
class Material {
public:
    /// A texture's `value` is its scale and then its offset.
    struct Property {
        std::string name;
        Vec4 value;
        TexturePtr texture;

        bool operator==(const Property&) const = default;
    };

    /// An entry of a file under materials/.
    static MaterialPtr Load(Resources& resources, std::string_view name);

    /// With the shader "Tinted".
    Material();
    explicit Material(std::string_view shaderName);

    MaterialPtr Clone() const { return std::make_shared<Material>(*this); }

    const Shader& GetShader() const { return *shader; }
    /// Keeps the properties' values; `_Color`, unless it was set, becomes the one that changes nothing.
    void SetShader(ShaderPtr value);
    /// Throws when there is no such shader.
    void SetShader(std::string_view name);

    bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }

    Color GetColor(std::string_view name = kMainColor) const;
    void SetColor(Color color) { SetColor(kMainColor, color); }
    void SetColor(std::string_view name, Color color);
    /// Keeps the red, green and blue.
    void SetAlpha(float alpha, std::string_view name = kMainColor) { SetColor(name, GetColor(name).WithAlpha(alpha)); }

    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value, 0, 0, 0)); }
    Vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 value);

    /// A material without a texture draws as if it had a white one.
    TexturePtr GetTexture(std::string_view name = kMainTexture) const;
    void SetTexture(TexturePtr texture) { SetTexture(kMainTexture, std::move(texture)); }
    void SetTexture(std::string_view name, TexturePtr texture);

    /// A texture is sampled at uv × scale + offset, and repeats.
    Vec2 TextureOffset(std::string_view name = kMainTexture) const;
    void SetTextureOffset(Vec2 offset) { SetTextureOffset(kMainTexture, offset); }
    void SetTextureOffset(std::string_view name, Vec2 offset);
    Vec2 TextureScale(std::string_view name = kMainTexture) const { return GetVector(name); }
    void SetTextureScale(Vec2 scale) { SetTextureScale(kMainTexture, scale); }
    void SetTextureScale(std::string_view name, Vec2 scale);

    const Property* Find(std::string_view name) const;

private:
    Property& FindOrAdd(std::string_view name, Vec4 initial);

    ShaderPtr shader;
    std::vector<Property> properties;
    bool hasOwnColor = false;
};

void Decode(const DataNode& node, Decoder& decoder, Material& material);

}  // namespace engine
