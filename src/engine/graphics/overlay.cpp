/*
 * Gathers the pictures of one pass and tests buttons against the press and the current pointer;
 * BeginPass must come first, as it empties the list.
 */
#include "engine/graphics/overlay.h"

#include "engine/io/input.h"

namespace engine {
namespace {

bool Contains(Overlay::Area area, Vec2 pointer) {
    // The pointer counts from the bottom: at y = 590 on a screen 600 high, it is 10 from the top.
    const float fromTop = static_cast<float>(GetDisplay().Size().height) - pointer.y;
    return pointer.x >= area.x && pointer.x < area.x + area.width && fromTop >= area.y &&
           fromTop < area.y + area.height;
}

}  // namespace

void Overlay::Picture(Area area, const TexturePtr& picture) {
    if (picture) items.push_back({area, picture});
}

bool Overlay::Button(Area area, const TexturePtr& picture) {
    Picture(area, picture);
    const Input& input = GetInput();
    return input.WentUp(Key::Pointer) && Contains(area, pressedAt) && Contains(area, input.PointerPosition());
}

void Overlay::BeginPass(Vec2 pressPosition) {
    items.clear();
    pressedAt = pressPosition;
}

}  // namespace engine
