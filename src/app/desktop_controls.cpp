/*
 * Replays queued device events into the engine's Input, then turns held walking and jumping keys
 * into tilt or into touches on the HUD. Push only queues; Poll applies events from the front until
 * one has to wait for the next frame, and then runs TranslateKeys on the resulting key state. The
 * queue, the jolt, the last direction and the set of key-driven fingers outlive a frame, while the
 * set of lifted fingers is cleared at the start of each Poll. Touches made for keys use their own
 * finger numbers, apart from the pointer's.
 */
#include "app/desktop_controls.h"

#include "app/hud_presses.h"
#include "engine/scene/world.h"
#include "hud/controls/hud_jump.h"
#include "hud/controls/hud_slider.h"
#include "hud/hud_manager.h"

namespace app {
namespace {

using engine::DeviceEvent;
using engine::Input;
using engine::Key;
using engine::Touch;
using engine::TouchPhase;
using Kind = DeviceEvent::Kind;

// The keys in one list are interchangeable, since the lists are only searched for a key that is
// held or went down. Adding a key here is enough to make it work.
constexpr Key kLeftKeys[] = {Key::Left, Key::A};
constexpr Key kRightKeys[] = {Key::Right, Key::D};
constexpr Key kJumpKeys[] = {Key::Space, Key::Up, Key::W};

constexpr float kWalkTilt = 0.5f;      // gravities
constexpr float kJumpJolt = 0.5f;      // gravities
// After a jump, 0.5 falls to 0 over five frames in steps of 0.1.
constexpr float kJoltDecay = 0.1f;     // gravities a frame, too gentle to count as another jolt
constexpr float kSliderReach = 0.25f;  // of the slider's width, from its middle

bool AnyHeld(const Input& input, std::span<const Key> keys) {
    return std::ranges::any_of(keys, [&](Key key) { return input.IsHeld(key); });
}

bool AnyWentDown(const Input& input, std::span<const Key> keys) {
    return std::ranges::any_of(keys, [&](Key key) { return input.WentDown(key); });
}

// Gives no value for a finger that is not touching. A comparison with Began is then false, but one
// with != would be true, so callers that test for a difference must check for a value first.
std::optional<TouchPhase> PhaseOf(const Input& input, int fingerId) {
    const auto touches = input.Touches();
    const auto touch = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return touch == touches.end() ? std::nullopt : std::optional(touch->phase);
}

// Return and Escape set done, so from then on keys go to the game again even if isOpen is still
// set.
bool IsTyping(engine::TextKeyboard& keyboard) {
    return keyboard.isOpen && !keyboard.done;
}

// Removes one whole UTF-8 code point. For "é", bytes C3 A9, the loop drops A9 because its top bits
// are 10, stops at C3, and the last line drops that. A plain letter skips the loop, and empty text
// stays empty.
void EraseLastCharacter(std::string& text) {
    constexpr auto isContinuation = [](unsigned char byte) { return (byte & 0xc0) == 0x80; };
    while (!text.empty() && isContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

// Only handles editing keys; letters arrive separately as Text events. Both flags are assigned on
// each call, so Return gives done without cancelled, Escape gives both, and other keys leave both
// false.
void Type(Key key, engine::TextKeyboard& keyboard) {
    if (key == Key::Backspace) EraseLastCharacter(keyboard.text);
    keyboard.cancelled = key == Key::Escape;
    keyboard.done = key == Key::Escape || key == Key::Return;
}

}  // namespace

void DesktopControls::Poll(Input& input) {
    liftedThisFrame.clear();
    // Stopping at the first event that must wait keeps the order of the rest. If a key goes down
    // and up within one frame, the down is applied, the up and all behind it stay queued, and the
    // game sees the key held for that frame.
    for (; !queue.empty() && !MustWait(queue.front(), input); queue.pop_front()) Apply(queue.front(), input);
    TranslateKeys(input);
}

/// The game looks once a frame, so an event that would hide an earlier one of this frame waits for the next.
bool DesktopControls::MustWait(const DeviceEvent& event, const Input& input) const {
    const bool isPointer = event.kind == Kind::PointerMove || event.key == Key::Pointer;
    const bool isFinger = event.kind == Kind::Finger || event.kind == Kind::FingerUp;
    const int finger = isFinger ? event.fingerId : kPointerFinger;
    const auto phase = PhaseOf(input, finger);
    // The check for a value is essential: an empty optional compares unequal to Stationary, and
    // would otherwise count as a change.
    const bool hasChanged = phase && phase != TouchPhase::Stationary;
    switch (event.kind) {
        // Without the wait, a quick release and new press would look like one unbroken hold.
        case Kind::KeyDown: return input.WentUp(event.key);
        // Releasing the pointer also waits for a landing or a move made this frame, so that the
        // game sees where the finger got to before it lifts.
        case Kind::KeyUp: return isPointer ? hasChanged : input.WentDown(event.key);
        // Only a fresh landing holds a move back. Further moves in the same frame are applied at
        // once, and the last position wins.
        case Kind::PointerMove: return phase == TouchPhase::Began;
        // A finger number can be used again right after a lift, so a new touch also waits until
        // that lift has had its frame.
        case Kind::Finger: return phase == TouchPhase::Began || liftedThisFrame.contains(finger);
        case Kind::FingerUp: return hasChanged;
        default: return false;
    }
}

void DesktopControls::Apply(const DeviceEvent& event, Input& input) {
    switch (event.kind) {
        case Kind::KeyDown:
        case Kind::KeyUp:
            // Must come before SetKey, which puts the finger down at the stored pointer position.
            if (event.key == Key::Pointer) input.SetPointerPosition(event.position);
            SetKey(event.key, event.kind == Kind::KeyDown, input);
            break;
        case Kind::Text:
            if (IsTyping(input.Keyboard())) input.Keyboard().text += event.text;
            break;
        case Kind::PointerMove:
            input.SetPointerPosition(event.position);
            // With the button up, a move shifts the pointer but touches nothing.
            if (input.IsHeld(Key::Pointer)) input.SetTouch(kPointerFinger, event.position);
            break;
        case Kind::Finger: input.SetTouch(event.fingerId, event.position); break;
        case Kind::FingerUp: LiftFinger(event.fingerId, input); break;
        // Only stored here. TranslateKeys combines it with the keys' tilt and passes the sum on,
        // so the last reading in a frame is the one used.
        case Kind::Tilt: deviceTilt = event.tilt; break;
        case Kind::FocusLost:
            ReleaseEverything(input);
            engine::World::Current().NotifyFocus(false);
            break;
        case Kind::FocusGained: engine::World::Current().NotifyFocus(true); break;
        case Kind::Close: engine::Quit(); break;
    }
}

void DesktopControls::SetKey(Key key, bool isDown, Input& input) {
    if (key == Key::Pointer) {
        // The pointer's key state is set below as well, because PointerMove asks IsHeld to decide
        // whether it is dragging.
        isDown ? input.SetTouch(kPointerFinger, input.PointerPosition()) : LiftFinger(kPointerFinger, input);
    } else if (isDown && IsTyping(input.Keyboard())) {
        // The game never sees the key go down, so it does not see it come up either.
        Type(key, input.Keyboard());
        return;
    }
    // Releases get here even while the player is typing, so a key held since before the text field
    // opened is still let go.
    input.SetKey(key, isDown);
}

void DesktopControls::LiftFinger(int fingerId, Input& input) {
    input.LiftTouch(fingerId);
    // MustWait reads this set to hold back a new touch by the same finger until the next frame.
    liftedThisFrame.insert(fingerId);
}

void DesktopControls::ReleaseEverything(Input& input) {
    // The loop after this one takes the first touch again and again, so it ends only because
    // LiftTouch removes that touch from the list.
    for (const Key key : engine::EnumValues<Key>()) input.SetKey(key, false);
    while (!input.Touches().empty()) input.LiftTouch(input.Touches().front().fingerId);
    // These releases are not the player's, and must not act as the back key does.
    input.BeginFrame();
}

// Runs once per Poll, after the events, even when there were none: the jolt has to decay and held
// controls have to be pressed again each frame.
void DesktopControls::TranslateKeys(Input& input) {
    const auto hud = JX_HudManager::Instance;
    // Without a HUD manager the two-finger scheme stands in, so keys then cause no tilt.
    const HudMode scheme = hud ? hud->GetHudMode() : HudMode::TwoFingers;
    const auto direction = static_cast<float>(WalkDirection(input));

    const bool jolts = scheme == HudMode::Accelerometer && AnyWentDown(input, kJumpKeys);
    if (jolts) {
        // A second jump soon after the first must be as sharp a change, so it swings back.
        jolt += jolt > 0 ? -kJumpJolt : kJumpJolt;
    } else {
        jolt = engine::MoveTowards(jolt, 0, kJoltDecay);
    }

    Vec3 tilt = deviceTilt + Vec3(0, 0, jolt);
    const bool walksByTilt = scheme == HudMode::Accelerometer || scheme == HudMode::AccelerometerWithJump;
    // A walking key replaces the sideways tilt of a real device instead of adding to it, so left
    // is exactly -0.5 and right 0.5.
    if (walksByTilt && direction != 0) tilt.x = direction * kWalkTilt;
    input.SetAcceleration(tilt);

    const Vec2 middle(0.5f, 0.5f);
    // Left gives 0.25 of the slider's width and right gives 0.75, both at half its height.
    const Vec2 sliderSide = middle + Vec2(direction * kSliderReach, 0);
    // The pixel is worked out anew each frame, so changing direction slides the same finger
    // across. If the slider is absent or cannot be pressed, there is no pixel and the finger
    // lifts.
    HoldControl(kSliderFinger,
                direction != 0 ? PixelThatPresses(JX_HudSlider::Instance, sliderSide, kSliderFinger) : std::nullopt,
                input);
    HoldControl(kJumpFinger,
                AnyHeld(input, kJumpKeys) ? PixelThatPresses(JX_HudJump::Instance, middle, kJumpFinger) : std::nullopt,
                input);
}

// Hold D, then press A: latestDirection becomes -1 and wins while both are held; let go of A and
// the result is 0 less -1... that is, right alone gives 1. If both go down in one frame, right
// wins because it is checked last.
int DesktopControls::WalkDirection(const Input& input) {
    if (AnyWentDown(input, kLeftKeys)) latestDirection = -1;
    if (AnyWentDown(input, kRightKeys)) latestDirection = 1;
    const bool left = AnyHeld(input, kLeftKeys);
    const bool right = AnyHeld(input, kRightKeys);
    return left && right ? latestDirection : int{right} - int{left};
}

void DesktopControls::HoldControl(int fingerId, std::optional<Vec2> pixel, Input& input) {
    if (pixel) {
        input.SetTouch(fingerId, *pixel);
        fingersOfKeys.insert(fingerId);
    } else if (fingersOfKeys.erase(fingerId) > 0) {
        input.LiftTouch(fingerId);
    }
}

}  // namespace app
