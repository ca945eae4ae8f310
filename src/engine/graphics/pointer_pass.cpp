/*
 * Turns pointer presses and releases into clicks, then lets components fill the overlay. A click
 * needs the pointer over the object both times, so the listeners hit by the press are kept in the
 * world until the release.
 */
#include "engine/graphics/pointer_pass.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/overlay.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct PointerPress {
    Vec2 position;
    std::vector<Ref<Component>> listeners;
};

bool IsUnder(Vec2 pointer, const Object& object) {
    const Ref<Renderer> renderer = object.GetComponent<Renderer>();
    return renderer && std::ranges::any_of(FindComponents<Camera>(), [&](Ref<Camera> camera) {
               // Cameras that draw into a target are left out, as the pointer moves over the
               // screen.
               return camera->IsComponentEnabled() && !camera->target && camera->Shows(object.GetLayer()) &&
                      renderer->WorldBounds().Contains(camera->ScreenToWorld(pointer));
           });
}

}  // namespace

void RunPointerPass(World& world) {
    const Input& input = world.GetInput();
    const Vec2 pointer = input.PointerPosition();
    PointerPress& press = WorldLocal<PointerPress>();

    // Handled before the release, so a press and release within one frame still click.
    if (input.WentDown(Key::Pointer)) {
        press.position = pointer;
        press.listeners.clear();
        world.Run(Callback::Click, [&](Component& listener) {
            if (IsUnder(pointer, listener.Owner())) press.listeners.push_back(&listener);
        });
    }
    if (input.WentUp(Key::Pointer)) {
        world.Run(Callback::Click, [&](Component& listener) {
            const bool wasPressed = std::ranges::count(press.listeners, Ref(&listener)) > 0;
            if (wasPressed && IsUnder(pointer, listener.Owner())) listener.OnClick();
        });
    }

    Overlay& overlay = WorldLocal<Overlay>();
    // Needs the position stored above, so that buttons in this pass see a press from this same
    // frame.
    overlay.BeginPass(press.position);
    world.Run(Callback::Overlay, [&](Component& component) { component.OnOverlay(overlay); });
}

}  // namespace engine
