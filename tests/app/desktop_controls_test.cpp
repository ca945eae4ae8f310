/*
 * Pushes device events into the game and checks what the input layer makes of them: touches, typed
 * text, key presses and releases, and the tilt that keys stand in for. A test queues its events,
 * calls Step, and only then reads the input, so whatever is pushed between two steps falls within
 * one frame.
 */
#include "engine/io/input.h"
#include "hud/hud_manager.h"
#include "support/game_test.h"

namespace {

using engine::Key;
using Kind = engine::DeviceEvent::Kind;

class DesktopControls : public GameTest {
protected:
    void Strike(Key key, Vec2 position = {}) {
        // No step lies between the press and the release, so both arrive in the same frame.
        for (const Kind kind : {Kind::KeyDown, Kind::KeyUp})
            Game().Push({.kind = kind, .key = key, .position = position});
    }
};

TEST_F(DesktopControls, TwoClicksWithinAFrameAreSeenAsTwo) {
    Strike(Key::Pointer, {10, 10});
    Strike(Key::Pointer, {20, 20});
    std::vector<float> seen;
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        const auto touches = engine::GetInput().Touches();
        seen.push_back(touches.empty() ? 0 : touches[0].position.x);
    }
    // A click shows for one frame and its release in the next, so the second click waits its turn
    // instead of replacing the first.
    EXPECT_EQ(seen, (std::vector<float>{10, 0, 20, 0}));
}

TEST_F(DesktopControls, KeysAndTheirReleasesGoOnlyToAnOpenKeyboard) {
    engine::Input& input = engine::GetInput();
    input.Keyboard().Open("Name");
    Game().Push({.kind = Kind::Text, .text = "añ語"});
    Strike(Key::Backspace);
    Game().Push({.kind = Kind::KeyDown, .key = Key::Escape});
    Step();
    // Backspace must take off a whole character: the last one is three bytes long in UTF-8, and
    // cutting a single byte would leave broken text.
    EXPECT_EQ(input.Keyboard().text, "añ");
    EXPECT_TRUE(input.Keyboard().done && input.Keyboard().cancelled);
    EXPECT_FALSE(input.WentDown(Key::Escape));

    input.Keyboard().Close();
    // The key went down while the keyboard was open, so its release must stay hidden from the game
    // even though the keyboard is closed by now.
    Game().Push({.kind = Kind::KeyUp, .key = Key::Escape});
    Step();
    EXPECT_FALSE(input.WentUp(Key::Escape));
}

TEST_F(DesktopControls, OfTwoOppositeKeysTheLaterWins) {
    Play("start PauseYard\nuntil ready");
    JX_HudManager::Instance->SetHudMode(HudMode::Accelerometer);
    const auto tiltAfter = [&](Key first, Key second) {
        Game().Push({.kind = Kind::KeyDown, .key = first});
        Step();
        Game().Push({.kind = Kind::KeyDown, .key = second});
        Step();
        const float tilt = engine::GetInput().Acceleration().x;
        // Both keys are let go so that the next call starts level.
        for (const Key key : {first, second}) Game().Push({.kind = Kind::KeyUp, .key = key});
        Step();
        return tilt;
    };
    EXPECT_GT(tiltAfter(Key::Left, Key::D), 0);
    EXPECT_LT(tiltAfter(Key::Right, Key::A), 0);
}

TEST_F(DesktopControls, LosingTheFocusLetsGoOfEverything) {
    Play("down right\ndown escape\nfinger 2 down 5 5\nwait 0.1");
    Game().Push({.kind = Kind::FocusLost});
    Step();
    const engine::Input& input = engine::GetInput();
    // Escape was held as well. It must be dropped without counting as released, or whatever acts
    // on a release would fire.
    EXPECT_FALSE(input.IsHeld(Key::Right) || input.WentUp(Key::Escape));
    EXPECT_TRUE(input.Touches().empty());
}

}  // namespace
