#pragma once

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "playtest/headless_game.h"
#include "playtest/observer.h"

namespace playtest {

/// A pair of hands at the mouse and the keyboard, and the patience to wait. Whatever the game refuses, and any error
/// that it logs meanwhile, throws Failure.
class Player {
public:
    explicit Player(HeadlessGame& played) : game(played), whim(played.GetOptions().seed) {}

    void Step();
    /// Throws Failure for any error logged since the last look, in a frame or between frames (while drawing a shot).
    void RequireNoErrors();
    void Wait(float seconds);
    /// False if the time runs out first.
    [[nodiscard]] bool WaitUntil(const Condition& condition, float seconds);

    void SetKey(engine::Key key, bool isDown);
    void Press(engine::Key key);
    void Tap(const std::string& element);
    /// Whether a tap on it would be taken now.
    bool CanTap(const std::string& element) const;
    void Drag(const std::string& element, const std::string& target);
    /// Begins to paint through world points. The stroke goes on, frame by frame, whatever else the player does.
    void BeginStroke(std::vector<Vec2> points);
    void FinishStroke();
    void Monkey(float seconds);
    void CloseWindow();
    /// Lets a test act after any frame in which no stroke is being painted, as a player who reacts to what happens.
    /// It is not called again while it acts.
    void ReactBetweenFrames(std::function<void()> react) { reaction = std::move(react); }

private:
    struct Stroke {
        std::vector<Vec2> points;
        std::size_t next = 0;
        Vec2 brush;
        bool isDown = false;
        bool hasArrived = false;
    };

    Vec2 WaitUntilPressable(const std::string& element);
    void SetButton(bool isDown, Vec2 pixel);
    void MovePointer(Vec2 pixel);
    void ContinueStroke();
    void ActOnWhim();
    int Roll(int choices) { return static_cast<int>(whim() % static_cast<unsigned>(choices)); }

    HeadlessGame& game;
    std::optional<Stroke> stroke;
    std::function<void()> reaction;
    bool isReacting = false;
    Vec2 pointer;
    std::mt19937 whim;
};

}  // namespace playtest
