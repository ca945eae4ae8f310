#pragma once

#include <string>

#include "engine/io/input.h"

namespace engine {

/// One thing that the player did to a device, as a window or a script reports it.
struct DeviceEvent {
    enum class Kind { KeyDown, KeyUp, Text, PointerMove, Finger, FingerUp, Tilt, FocusLost, FocusGained, Close };

    Kind kind = Kind::PointerMove;
    Key key = Key::Pointer;
    int fingerId = 0;
    Vec2 position;  // pixels from the bottom left; of a finger, or of the pointer and its button
    Vec3 tilt;
    std::string text;  // UTF-8
};

}  // namespace engine
