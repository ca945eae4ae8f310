#pragma once

// Enough to hold the drawing assets in fields; each class has a header of its own name.

#include <memory>

namespace engine {

class Atlas;
class Font;
class Material;
class Mesh;
class Shader;
class Texture;

using AtlasPtr = std::shared_ptr<Atlas>;
using FontPtr = std::shared_ptr<Font>;
using MaterialPtr = std::shared_ptr<Material>;
using MeshPtr = std::shared_ptr<Mesh>;
using ShaderPtr = std::shared_ptr<Shader>;
using TexturePtr = std::shared_ptr<Texture>;

/// What a render device keeps for a texture or a shader, and frees along with it.
struct DeviceResource {
    virtual ~DeviceResource() = default;
};

}  // namespace engine
