#pragma once

#include <bitset>
#include <span>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace engine {

/// Escape is also the device's back key. Pointer is the left mouse button.
ENGINE_ENUM(Key, Left, Right, Up, Down, Space, Escape, Return, Backspace, Control, A, D, S, W, Pointer);

ENGINE_ENUM(TouchPhase, Began, Moved, Stationary);

struct Touch {
    int fingerId = 0;
    Vec2 position;  // pixels from the bottom left
    TouchPhase phase = TouchPhase::Began;
};

/// One line of typed text. `done` and `cancelled` last until it is next opened.
struct TextKeyboard {
    bool isOpen = false;
    bool done = false;
    bool cancelled = false;
    std::string text;  // UTF-8
    std::string placeholder;

    void Open(std::string placeholderText) { *this = {.isOpen = true, .placeholder = std::move(placeholderText)}; }
    void Close() { isOpen = false; }
};

/// The state of the input devices in this frame.
class Input {
public:
    std::span<const Touch> Touches() const { return touches; }
    /// In units of gravity; x runs across the screen.
    Vec3 Acceleration() const { return acceleration; }
    /// Pixels from the bottom left.
    Vec2 PointerPosition() const { return pointerPosition; }

    bool IsHeld(Key key) const { return held[Index(key)]; }
    /// True for the whole frame in which the key went down; auto-repeat does not count.
    bool WentDown(Key key) const { return wentDown[Index(key)]; }
    bool WentUp(Key key) const { return wentUp[Index(key)]; }

    TextKeyboard& Keyboard() { return keyboard; }

    // For an InputSource to fill it in.

    void BeginFrame();
    void SetKey(Key key, bool isDown);
    /// Puts a finger down, or moves one that is down.
    void SetTouch(int fingerId, Vec2 position);
    void LiftTouch(int fingerId);
    void SetAcceleration(Vec3 value) { acceleration = value; }
    void SetPointerPosition(Vec2 position) { pointerPosition = position; }

private:
    using KeySet = std::bitset<static_cast<std::size_t>(Key::Pointer) + 1>;

    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    std::vector<Touch> touches;
    Vec3 acceleration;
    Vec2 pointerPosition;
    KeySet held, wentDown, wentUp;
    TextKeyboard keyboard;
};

class InputSource {
public:
    virtual ~InputSource() = default;
    /// Brings the state up to date, once at the start of each frame.
    virtual void Poll(Input& input) = 0;
};

Input& GetInput();

}  // namespace engine
