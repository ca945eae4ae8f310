/*
 * Turns a camera's settings and its owner's position and rotation into pixel areas, coordinate
 * conversions and a clip matrix. PixelViewport is the base of the rest: the aspect ratio comes
 * from it, and the half view from that. OnDraw only queues the camera.
 */
#include "engine/graphics/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/data/schema.h"
#include "engine/graphics/drawing/draw_queue.h"

namespace engine {

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("size", &Camera::size)
        .Field("aspect", &Camera::aspect)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("viewport", &Camera::viewport)
        .Field("clearColor", &Camera::clearColor)
        .Field("order", &Camera::order)
        .Field("layers", &Camera::layers)
        .Field("hiddenLayers", &Camera::hiddenLayers)
        .Rule("needs a view with height and depth",
              [](const Camera& camera) { return camera.size > 0 && camera.nearClip < camera.farClip; });
}

float Camera::Aspect() const {
    const PixelRect pixels = PixelViewport();
    // PixelViewport keeps both sides at one pixel or more, so this never divides by zero.
    return aspect.value_or(static_cast<float>(pixels.width) / static_cast<float>(pixels.height));
}

PixelRect Camera::PixelViewport() const {
    const Resolution whole = target ? Resolution{target->Width(), target->Height()} : GetDisplay().Size();
    // On an 800 by 600 screen, a viewport of (0.5, 0, 0.5, 1) gives x 400, y 0, width 400, height
    // 600.
    const Vec4 pixels = viewport * Vec4(whole.width, whole.height, whole.width, whole.height);
    return {RoundToInt(pixels.x), RoundToInt(pixels.y), std::max(RoundToInt(pixels.z), 1),
            std::max(RoundToInt(pixels.w), 1)};
}

bool Camera::Shows(Layer layer) const {
    // A layer that is in both lists stays hidden.
    return (layers.empty() || std::ranges::count(layers, layer) > 0) && std::ranges::count(hiddenLayers, layer) == 0;
}

Vec3 Camera::ScreenToWorld(Vec2 pixel) const {
    const PixelRect area = PixelViewport();
    const Vec2 clip = (pixel - Vec2(area.x, area.y)) / Vec2(area.width, area.height) * 2.0f - 1.0f;
    return Owner().Position() + Owner().Rotation() * Vec3(clip * HalfView(), 0);
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
    const PixelRect area = PixelViewport();
    // The conjugate of a unit rotation is its inverse, so this undoes ScreenToWorld apart from
    // depth.
    const Vec2 clip = Vec2(glm::conjugate(Owner().Rotation()) * (point - Owner().Position())) / HalfView();
    return Vec2(area.x, area.y) + (clip + 1.0f) / 2.0f * Vec2(area.width, area.height);
}

Mat4 Camera::WorldToClip() const {
    const Vec2 half = HalfView();
    const Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip) * view;
}

void Camera::OnDraw(DrawQueue& queue) {
    // Inserting after equal orders keeps the list sorted and lets cameras of one order stay in the
    // sequence they arrived.
    const auto place = std::ranges::upper_bound(queue.cameras, order, {}, &Camera::order);
    queue.cameras.insert(place, this);
}

}  // namespace engine
