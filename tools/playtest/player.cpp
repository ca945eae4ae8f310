/*
 * Plays the game as a person would, by pushing key, pointer and text events and stepping frames.
 * Everything that takes time goes through Step, which carries on a stroke, runs one frame, looks
 * for logged errors and then lets the reaction act. The pointer's last position is shared by all
 * actions, so tapping, dragging and the monkey first finish a stroke still under way. Times are
 * counted in frames of the game, not by a clock.
 */
#include "playtest/player.h"

#include "app/hud_presses.h"
#include "engine/scene/world.h"
#include "hud/controls/hud_terrain_painter.h"
#include "hud/hud_manager.h"
#include "playtest/script.h"

namespace playtest {
namespace {

using engine::Key;
using Kind = engine::DeviceEvent::Kind;

constexpr float kHandSpeed = 600;  // units a second
constexpr float kPatience = 5;     // seconds
constexpr float kPressSeconds = 1.0f / 30;

Vec2 Approach(Vec2 from, Vec2 to, float step) {
    // Returns the target itself once it is within a step, so callers may compare with ==, and a
    // zero distance is never normalized. With steps of 10, a way of 25 is covered in 10, 10 and 5.
    return glm::distance(from, to) <= step ? to : from + glm::normalize(to - from) * step;
}

Vec2 VisiblePixelOf(Vec2 point) {
    const auto pixel = PixelOf(point);
    if (!pixel) throw Failure(fmt::format("({:.0f}, {:.0f}) is off screen", point.x, point.y));
    return *pixel;
}

/// The middle of the first such element that takes presses or, where something covers that, another part of it.
std::optional<Vec2> FindPressablePixel(const std::string& name) {
    for (const Ref<Object> object : FindAllNamed(name)) {
        for (const Vec2& place : {Vec2(0.5, 0.5), Vec2(0.2, 0.5), Vec2(0.8, 0.5), Vec2(0.5, 0.2), Vec2(0.5, 0.8)}) {
            if (auto pixel = app::PixelThatPresses(object->GetComponent<JX_HudElement>(), place)) return pixel;
        }
    }
    return std::nullopt;
}

void RequirePainterAt(Vec2 pixel) {
    // While the HUD takes no presses it is not asked, and the second message below is used.
    const auto element = app::HudTakesPresses() ? JX_HudManager::Instance->CheckIfItWouldClick(pixel) : nullptr;
    if (element.As<JX_HudTerrainPainter>()) return;
    throw Failure(element ? fmt::format("\"{}\" is in the way of the stroke", element->Name())
                          : "the painter does not take the stroke");
}

}  // namespace

void Player::Step() {
    if (!game.World().IsRunning()) throw Failure("the game has quit");
    // The stroke's input is pushed before the frame, so that this frame can take it in.
    if (stroke) ContinueStroke();
    game.Step();
    RequireNoErrors();
    // A reaction may tap or wait and so come back into Step; the flag keeps it from being started
    // inside itself.
    if (reaction && !stroke && !isReacting) {
        isReacting = true;
        try {
            reaction();
        } catch (...) {
            // Without this, a caller that catches the failure would have a player that never
            // reacts again.
            isReacting = false;
            throw;
        }
        isReacting = false;
    }
}

void Player::RequireNoErrors() {
    std::string report;
    for (const std::string& error : game.TakeErrors()) report += "\n  " + error;
    if (!report.empty()) throw Failure("the game logged an error:" + report);
}

void Player::Wait(float seconds) {
    // Half a second at 60 frames a second is 30 frames; a time that rounds to zero steps none.
    for (int frames = engine::RoundToInt(seconds / game.FrameSeconds()); frames > 0; --frames) Step();
}

bool Player::WaitUntil(const Condition& condition, float seconds) {
    // The condition is tested before the first frame and again after the last. With 0 seconds it
    // is tested once and no frame passes.
    for (int frames = engine::RoundToInt(seconds / game.FrameSeconds()); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void Player::SetKey(Key key, bool isDown) {
    game.Push({.kind = isDown ? Kind::KeyDown : Kind::KeyUp, .key = key, .position = pointer});
}

void Player::Press(Key key) {
    for (const bool isDown : {true, false}) {
        SetKey(key, isDown);
        // Both the press and the release last at least a frame. At 10 frames a second, 1/30 s
        // alone would round to no frame at all.
        Wait(std::max(kPressSeconds, game.FrameSeconds()));
    }
}

void Player::Tap(const std::string& element) {
    MovePointer(WaitUntilPressable(element));
    Press(Key::Pointer);
}

bool Player::CanTap(const std::string& element) const {
    return FindPressablePixel(element).has_value();
}

void Player::Drag(const std::string& element, const std::string& target) {
    const Vec2 grip = WaitUntilPressable(element);
    // The hand is kept in world units, so its speed over the level does not depend on the size of
    // the screen.
    Vec2 hand = JX_HudManager::Instance->HudToWorld(JX_HudManager::Instance->ScreenToHud(grip));
    SetButton(true, grip);
    Step();
    const bool arrived = WaitUntil(
        [&] {
            // The target is looked up again in each frame, as it may move or vanish during the
            // drag.
            const auto goal = FindNamed(target);
            if (!goal) throw Failure(fmt::format("there is no \"{}\"", target));
            if (hand == PlaceOf(goal)) return true;
            hand = Approach(hand, PlaceOf(goal), kHandSpeed * game.FrameSeconds());
            MovePointer(VisiblePixelOf(hand));
            return false;
        },
        kPatience);
    if (!arrived) throw Failure(fmt::format("\"{}\" keeps getting away", target));
    // The button stays down for one more frame at the target, and the release then gets a frame of
    // its own.
    Step();
    SetButton(false, pointer);
    Step();
}

void Player::BeginStroke(std::vector<Vec2> points) {
    FinishStroke();
    // Only the first point is tested for the painter, and there has to be one. The button goes
    // down in the next Step.
    RequirePainterAt(VisiblePixelOf(points.front()));
    stroke = Stroke{.points = points, .brush = points.front()};
}

void Player::FinishStroke() {
    while (stroke) Step();
}

void Player::ContinueStroke() {
    if (stroke->hasArrived) {
        SetButton(false, pointer);
        stroke.reset();
        return;
    }
    // The first frame only presses, at the first point. A stroke from 0 to 25 at 10 units a frame
    // takes five frames: press, 10, 20, 25 and release.
    if (!std::exchange(stroke->isDown, true)) {
        SetButton(true, VisiblePixelOf(stroke->brush));
    } else {
        // The hand stops at each corner for what is left of the frame, so no frame rate cuts one.
        stroke->brush = Approach(stroke->brush, stroke->points[stroke->next], kHandSpeed * game.FrameSeconds());
        MovePointer(VisiblePixelOf(stroke->brush));
    }
    // After the last point, next equals the number of points and must not be used as an index
    // again; hasArrived sends the next call to the release above.
    if (stroke->brush == stroke->points[stroke->next]) stroke->hasArrived = ++stroke->next == stroke->points.size();
}

void Player::Monkey(float seconds) {
    FinishStroke();
    for (int frames = engine::RoundToInt(seconds / game.FrameSeconds()); frames > 0; --frames) {
        // A whim may have made the game quit, which Step would report as a failure.
        if (!game.World().IsRunning()) return;
        ActOnWhim();
        Step();
    }
    // Whims leave keys held, so each is let go at the end.
    for (const Key key : engine::EnumValues<Key>()) SetKey(key, false);
}

void Player::ActOnWhim() {
    constexpr Key kKeys[] = {Key::Right, Key::Right, Key::Left,    Key::Space,
                             Key::Up,    Key::Down,  Key::Control, Key::Return};
    constexpr int kJitter = 40;  // pixels a frame
    const engine::Resolution screen = game.GetOptions().size;
    const engine::Input& input = engine::GetInput();

    const int percent = Roll(100);
    // Of 100 rolls, 10 toggle a key and 6 press or release the pointer. One in 400 sends text and
    // Escape, and what is left moves a held pointer.
    if (percent < 10) {
        const Key key = kKeys[Roll(std::size(kKeys))];
        SetKey(key, !input.IsHeld(key));
    } else if (percent < 16 && input.IsHeld(Key::Pointer)) {
        SetButton(false, pointer);
    } else if (percent < 16) {
        // Rolled in a statement of its own: C++ does not fix the order in which arguments are
        // evaluated, and one seed should give the same x and y with every compiler.
        const int x = Roll(screen.width);
        SetButton(true, Vec2(x, Roll(screen.height)));
        if (Roll(2) == 0) SetButton(false, pointer);
    } else if (percent < 17 && Roll(4) == 0) {
        game.Push({.kind = Kind::Text, .text = "é"});
        SetKey(Key::Escape, true);
        SetKey(Key::Escape, false);
    } else if (input.IsHeld(Key::Pointer)) {
        const int x = Roll(kJitter * 2 + 1);
        // Each roll is from 0 to 80, so taking away 40 moves the pointer by -40 to 40 pixels.
        MovePointer(pointer + Vec2(x, Roll(kJitter * 2 + 1)) - Vec2(kJitter));
    }
}

void Player::CloseWindow() {
    game.Push({.kind = Kind::Close});
    while (game.World().IsRunning()) Step();
}

Vec2 Player::WaitUntilPressable(const std::string& element) {
    FinishStroke();
    if (!WaitUntil([&] { return FindPressablePixel(element).has_value(); }, kPatience)) {
        throw Failure(fmt::format("\"{}\" {}", element, FindNamed(element) ? "does not take presses" : "is not there"));
    }
    // No frame has passed since the condition held, so this search finds a pixel again.
    return *FindPressablePixel(element);
}

void Player::SetButton(bool isDown, Vec2 pixel) {
    // Set first, because SetKey sends the stored position along with the key.
    pointer = pixel;
    SetKey(Key::Pointer, isDown);
}

void Player::MovePointer(Vec2 pixel) {
    pointer = pixel;
    game.Push({.kind = Kind::PointerMove, .position = pixel});
}

}  // namespace playtest
