#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/texture.h"

namespace engine {

/// Pictures and buttons over everything else, which components state anew in each OnOverlay.
class Overlay {
public:
    /// In pixels from the top left of the screen.
    struct Area {
        float x, y, width, height;
    };

    struct Item {
        Area area;
        TexturePtr picture;
    };

    /// Stretches the picture over the area. A null one shows nothing.
    void Picture(Area area, const TexturePtr& picture);
    /// True in the frame in which the pointer, having gone down in the area, is released there.
    bool Button(Area area, const TexturePtr& picture);

    /// `pressPosition` is where the pointer last went down, in pixels from the bottom left.
    void BeginPass(Vec2 pressPosition);
    std::span<const Item> Items() const { return items; }

private:
    std::vector<Item> items;
    Vec2 pressedAt;
};

}  // namespace engine
