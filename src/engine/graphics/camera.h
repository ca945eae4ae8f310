#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/scene/component.h"

namespace engine {

/// An orthographic view along its object's +z, drawn onto part of the screen or into a texture. Cameras draw one over
/// another by rising `order`. The object's scale plays no part.
class Camera : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    /// Width over height: that of the viewport, unless `aspect` is set.
    float Aspect() const;
    /// The viewport in pixels of the screen or the target.
    PixelRect PixelViewport() const;
    bool Shows(Layer layer) const;

    /// Pixels count from the bottom left. The point lies at the camera's own depth.
    Vec3 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(Vec3 point) const;
    /// Maps what is seen to −1..1 on each axis.
    Mat4 WorldToClip() const;

    void OnDraw(DrawQueue& queue) override;

    float size = 180;  // half the view's height, in world units
    std::optional<float> aspect;
    float nearClip = 0.3f;  // distances in front of the camera
    float farClip = 1000;
    Vec4 viewport{0, 0, 1, 1};  // left, bottom, width and height as fractions
    std::optional<Color> clearColor;
    int order = 0;
    TexturePtr target;  // a Texture::Blank; null for the screen

    std::vector<Layer> layers;  // empty for all
    std::vector<Layer> hiddenLayers;

private:
    Vec2 HalfView() const { return {size * Aspect(), size}; }
};

}  // namespace engine
