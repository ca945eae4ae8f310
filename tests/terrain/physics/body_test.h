/*
 * Gives the physics tests a common fixture and a listener component. A test builds its ground,
 * adds bodies and then advances the game by seconds or until a condition holds, and the fixture
 * turns that into frames at the rate under test. The listener can be added to a body's object,
 * where it keeps what physics reports for the test to read afterwards.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/messages.h"
#include "support/arena.h"
#include "support/game_test.h"
#include "terrain/physics/physics_manager.h"

/// Notes what physics tells a body's object.
struct BodyListener : engine::Component {
    static void Describe(engine::Schema<BodyListener>& schema) {
        schema.On(msg::PhysicsTriggerEnter, &BodyListener::Enter)
            .On(msg::PhysicsTriggerStay, &BodyListener::Stay)
            .On(msg::PhysicsTriggerExit, &BodyListener::Exit)
            .On(msg::Burning, &BodyListener::Burning)
            .On(msg::KillIt, &BodyListener::KillIt);
    }

    void Enter(Ref<JX_Physics> other) { Cross("enter ", other); }
    void Stay() { ++stays; }
    void Exit(Ref<JX_Physics> other) { Cross("exit ", other); }
    void Burning(float ratio) { burnRatio = ratio; }
    void KillIt(Dying way) { wayToDie = way; }
    void Cross(std::string_view word, Ref<JX_Physics> other) {
        crossings += word;
        // The word is noted first, so the callback already sees the crossing in the record.
        // Calling an empty std::function would throw, hence the check.
        if (onCrossing) onCrossing(other);
    }

    std::string crossings;
    int stays = 0;
    float burnRatio = 0;
    // Empty until the body is told to die, so it also tells whether that has happened.
    std::optional<Dying> wayToDie;
    std::function<void(Ref<JX_Physics>)> onCrossing;
};

/// Bodies in an arena, at the frame rate that is the test's parameter.
class BodyTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    static constexpr float kFloor = -200;
    static constexpr float kRoof = -110;  // within a jump's reach
    static constexpr float kRoomCenter = 200;

    static Ground Floor() { return Block({-480, -360}, {480, kFloor}); }
    /// Closed on all sides, and 200 wide.
    static Ground Room() {
        // The hollow reaches from x = 100 to 300 and from y = -200 to -110. Above it is a slab up
        // to y = 0, and from there on all is air.
        return {[](Vec2 point) {
            return point.y < 0 && (point.y < kFloor || point.y > kRoof || std::abs(point.x - kRoomCenter) > 100);
        }};
    }

    void Build(const Ground& ground) {
        Game().SetFps(GetParam());
        Arena::Load(Game(), ground);
    }

    float Frame() { return Game().FrameSeconds(); }

    void Run(
        float seconds, const std::function<void()>& beforeEachFrame = [] {}) {
        // Time is rounded to whole frames, so 0.2 seconds at 144 fps are 29. A fatal assertion
        // inside the callback leaves only the callback, so the loop has to look for it and stop.
        for (int frames = engine::RoundToInt(seconds / Frame()); frames > 0 && !HasFatalFailure(); --frames) {
            beforeEachFrame();
            Step();
        }
    }

    bool RunUntil(const std::function<bool()>& condition, float seconds = 5) {
        for (int frame = 0; static_cast<float>(frame) * Frame() < seconds; ++frame) {
            // The condition is asked before each step, so one that already holds costs no frame.
            // Tests also use it to give input or to count time.
            if (condition()) return true;
            Step();
        }
        return false;
    }

    void Walk(Ref<JX_PhysicsCharacter> walker, MoveDirection direction, float seconds) {
        // The direction is set anew before each frame, as a held key would do.
        Run(seconds, [&] { walker->SetNextMovement(direction); });
    }

    // A new body is given time to land from the small hop with which it starts.
    template <class Body>
    Ref<Body> Add(Vec2 feet, Vec2 size = {20, 20}) {
        return Settled(Arena::Add<Body>(feet, size));
    }
    Ref<JX_PhysicsMovable> AddBox(Vec2 feet, Vec2 size = {20, 20}) { return Add<JX_PhysicsMovable>(feet, size); }
    Ref<JX_PhysicsCharacter> AddCharacter(Vec2 feet) { return Settled(Arena::AddCharacter(feet)); }

    static Vec2 Feet(Ref<JX_Physics> body) { return body->GetBottomCenterPosition(); }
    static Ref<BodyListener> Listen(Ref<JX_Physics> body) { return body->Owner().AddComponent<BodyListener>(); }

private:
    template <class Body>
    Ref<Body> Settled(Ref<Body> body) {
        Run(0.2f);
        return body;
    }
};

inline const auto kFrameRates = testing::Values(60, 30, 144);
