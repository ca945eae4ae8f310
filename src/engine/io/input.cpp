/*
 * Turns the reports of an input source into the state of one frame. BeginFrame must come first, as
 * it clears the key edges and settles every touch before the setters add news.
 */
#include "engine/io/input.h"

namespace engine {

void Input::BeginFrame() {
    wentDown.reset();
    wentUp.reset();
    for (Touch& touch : touches) touch.phase = TouchPhase::Stationary;
}

void Input::SetKey(Key key, bool isDown) {
    // Repeated reports of one state stop here, so auto-repeat sets no edge.
    if (IsHeld(key) == isDown) return;
    held[Index(key)] = isDown;
    (isDown ? wentDown : wentUp).set(Index(key));
}

// A finger that moves in the frame in which it came down stays Began, so that its start is not
// lost.
void Input::SetTouch(int fingerId, Vec2 position) {
    const auto touch = std::ranges::find(touches, fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
        touches.push_back({fingerId, position});
    } else if (touch->phase == TouchPhase::Began) {
        *touch = {fingerId, position};
    } else if (touch->position != position) {
        *touch = {fingerId, position, TouchPhase::Moved};
    }
}

void Input::LiftTouch(int fingerId) {
    std::erase_if(touches, [&](const Touch& touch) { return touch.fingerId == fingerId; });
}

}  // namespace engine
