#pragma once

#include <optional>

#include "engine/engine.h"

class JX_HudElement;

namespace app {

/// Whether presses reach the HUD at all: input is on and no curtain is in the way.
bool HudTakesPresses();

/// The pixel at a place in an element's hit area, (0, 0) to (1, 1), if a press there would reach that element now.
/// A held element takes only the finger that holds it.
std::optional<Vec2> PixelThatPresses(Ref<JX_HudElement> element, Vec2 place, int fingerId = -1);

}  // namespace app
