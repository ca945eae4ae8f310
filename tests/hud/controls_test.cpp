/*
 * Plays through the on-screen controls, the keys, tilting and the typed name, and judges them by
 * what they do to the game: how far the Zezo walks, how much paint is left, which element a press
 * would reach. The fixture switches the control scheme and measures walking, and the key tests run
 * once for each of three schemes. Touches are held across steps until they are lifted, so several
 * tests depend on which fingers are still down.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/io/input.h"
#include "hud/hud_test.h"
#include "hud/input/keyboard_input.h"
#include "terrain/paint/brush_manager.h"

namespace {

class ControlsTest : public HudTest {
protected:
    // The scheme is changed while the game is in the pause menu's state, and the step after the
    // return to Playing lets the new controls settle in.
    void Choose(HudMode scheme) {
        JX_MenuManager::Instance->SetGameState(GameState::PauseMainMenu);
        Hud().SetHudMode(scheme);
        JX_MenuManager::Instance->SetGameState(GameState::Playing);
        Step();
    }

    /// How far the Zezo goes in half a second.
    float Walked() {
        // These first frames are not measured, so that speeding up, turning or coming to a stop
        // does not count towards the distance.
        Step(20);
        const float from = World().GetZezoPosition().x;
        Step(30);
        return World().GetZezoPosition().x - from;
    }

    static float PaintLeft() { return JX_BrushManager::Instance->GetRemainingPaintingPercentage(); }
};

class SchemeTest : public ControlsTest, public testing::WithParamInterface<HudMode> {};

TEST_P(SchemeTest, KeysWalkAndJumpWhileTheMousePaints) {
    GiveInks();
    Choose(GetParam());
    const Vec3 start = World().GetZezoPosition();
    Play("down right\nstroke 260 80 460 80 260 80 &\nwait 0.1\npress space\nwait 0.3");
    EXPECT_GT(World().GetZezoPosition().x, start.x + 20);
    EXPECT_GT(World().GetZezoPosition().y, start.y + 30);
    EXPECT_LT(PaintLeft(), 1);
}

TEST_P(SchemeTest, AKeyNeverPaints) {
    GiveInks();
    Choose(GetParam());
    const auto painter = Get<JX_HudElement>("HudTerrainPainter");
    Play("down right\ndown space");
    const auto expectNoPress = [&] {
        // The painter keeps the zero vector as long as no press reaches it. It is looked at in
        // every frame, since a press of a single frame would be gone by the end.
        for (int frame = 0; frame < 10; ++frame) {
            Step();
            EXPECT_EQ(painter->relativeClickPosition, Vec2());
        }
    };
    expectNoPress();
    // The controls lie over the painter, which a tutorial leaves on while they are off or gone.
    Input().DisableControl();
    painter->SetCanControl(true);
    expectNoPress();
    Input().EnableControl();
    Hud().RemoveHudElement("HudSlider");
    Hud().RemoveHudElement("HudJump");
    // Right and space are still held from the script above, so the keys must not fall through to
    // the painter when the elements they belong to are missing.
    expectNoPress();
}

INSTANTIATE_TEST_SUITE_P(, SchemeTest,
                         testing::Values(HudMode::TwoFingers, HudMode::Accelerometer, HudMode::AccelerometerWithJump));

TEST_F(ControlsTest, TheSliderTurnsRoundOnlyAfterALongSlideBack) {
    Touch(0, "HudSlider", 0.6f);
    EXPECT_GT(Walked(), 30);
    // Sliding from 0.6 back to 0.35 crosses the middle and still walks right; the turn comes only
    // by 0.25. Comparing with 0.5 alone would turn him too early.
    Touch(0, "HudSlider", 0.35f);
    EXPECT_GT(Walked(), 30);
    Touch(0, "HudSlider", 0.25f);
    EXPECT_LT(Walked(), -30);
    Lift(0);
    EXPECT_NEAR(Walked(), 0, 1);
}

TEST_F(ControlsTest, AControlHeldWhenControlEndsTakesAnotherFingerAfterwards) {
    Touch(0, "HudSlider", 0.9f);
    Input().DisableControl();
    // The finger goes up while control is off. If the slider still counted finger 0 as its holder
    // afterwards, it would turn finger 2 away and he would not walk.
    Lift(0);
    Input().EnableControl();
    Touch(2, "HudSlider", 0.9f);
    EXPECT_GT(Walked(), 30);
}

TEST_F(ControlsTest, TheControlsDimOnlyWhileThePainterAloneIsHeld) {
    GiveInks();
    const auto transparency = [&] {
        // Gives the fade time to finish before the alpha is read.
        Step(25);
        return Get<engine::Renderer>("HudJump")->GetColor().a;
    };
    Touch(0, "HudSlider", 0.1f);
    Touch(1, Hud().halfHudSize);
    // Here 0 is the undimmed value and 0.5 the dimmed one. With the slider held as well nothing
    // dims; lifting finger 0 leaves the painter alone held, and lifting finger 1 ends that too.
    EXPECT_EQ(transparency(), 0);
    Lift(0);
    EXPECT_EQ(transparency(), 0.5f);
    Lift(1);
    EXPECT_EQ(transparency(), 0);
}

TEST_F(ControlsTest, TheTestersButtonsSwitchGodModeAndTheChallenge) {
    Hud().AddHudElement("HudGodMode");
    Hud().AddHudElement("HudChangeLevel");
    Tap("HudGodMode");
    EXPECT_TRUE(World().IsGodModeActivated());
    // Without the wait, "until ready" could be met before the change of level has even begun.
    Play("tap HudChangeLevel\nwait 0.2\nuntil ready");
    EXPECT_EQ(World().GetCurrentLevelFlags(), LevelFlags::Challenge);
}

TEST_F(ControlsTest, TiltSteersOnlyWithinItsLimits) {
    Choose(HudMode::Accelerometer);
    // A sideways tilt of 0.14 is too slight and 1 too steep, and 0.3 counts only while the device
    // is also tilted on the second axis. The accepted ones walk about 45 units in the half second
    // that is measured.
    const std::pair<const char*, int> cases[] = {
        {"0.3 -0.5 0", 1}, {"0.14 -0.5 0", 0}, {"1 -0.5 0", 0}, {"0.3 0 0", 0}, {"-0.3 -0.5 0", -1}};
    for (const auto& [tilt, direction] : cases) {
        Play(std::string("tilt ") + tilt);
        EXPECT_NEAR(Walked(), 45 * direction, 5) << tilt;
    }
}

TEST_F(ControlsTest, TheBackKeyPausesButNotBehindTheCurtain) {
    World().ResetAndReturnToLastCheckPoint(/*fading=*/true);
    // The key pressed behind the curtain must be dropped and not kept for later, so the game is
    // still playing once it is ready. The same key then pauses almost at once.
    Play("press escape\nuntil ready\nexpect state Playing");
    Play("press escape\nuntil state PauseMainMenu within 0.1");
}

TEST_F(ControlsTest, PressesLandWhereThingsAreDrawnAtEverySize) {
    GiveInks();
    for (const engine::Resolution size : {engine::Resolution{800, 480}, {1024, 768}, {2560, 1080}, {1000, 900}}) {
        Game().Resize(size);
        Step(2);
        const auto camera = Get<engine::Camera>("HudCamera");
        // The camera's size is half the height it shows, so twice the size fills the screen from
        // bottom to top. A size of 240 on 480 pixels, for instance, gives one pixel per unit.
        const float pixelsPerUnit = static_cast<float>(size.height) / (2 * camera->size);
        const Vec2 screen(size.width, size.height);
        for (const char* name : {"HudPause", "HudJump", "HudSlider", "HudPalette"}) {
            const engine::Bounds drawn = Get<engine::Renderer>(name)->WorldBounds();
            // The corners are drawn in by one unit, so that rounding on the very border cannot
            // decide the result.
            for (const Vec3& corner : {drawn.min + 1.0f, drawn.max - 1.0f}) {
                const Vec2 pixel = Vec2(corner - camera->Owner().Position()) * pixelsPerUnit + screen / 2.0f;
                // Clamping changes nothing only if the pixel is on the screen.
                EXPECT_EQ(pixel, glm::clamp(pixel, Vec2(0), screen)) << name << " is clipped at " << size.width;
                EXPECT_TRUE(Hud().CheckIfItWouldClick(pixel) == Get<JX_HudElement>(name))
                    << name << " at " << size.width;
            }
        }
        // The middles of the four screen edges belong to the painter, so it has to reach across
        // the whole screen at each of these proportions.
        for (const Vec2& edge : {Vec2(0, 0.5f), Vec2(1, 0.5f), Vec2(0.5f, 0), Vec2(0.5f, 1)}) {
            EXPECT_TRUE(Hud().CheckIfItWouldClick(edge * screen) == Get<JX_HudElement>("HudTerrainPainter"));
        }
    }
}

TEST_F(GameTest, ATypedNameIsCleanAndCountedInCharacters) {
    // With a limit of 4, control characters go before the length is counted, or the first name
    // would end as "Ab". The limit counts characters and not bytes, a name of blanks alone becomes
    // empty, and a broken byte becomes the replacement character.
    const std::pair<std::string, std::string> cases[] = {
        {"A\nb\tc\x01", "Abc"}, {"  \u3000", ""}, {"a b", "a b"}, {"Жёлтый", "Жёлт"}, {"a\xff", "a\ufffd"}};
    JX_KeyboardInput keyboard;
    for (const auto& [typed, name] : cases) {
        keyboard.Show(true, 4);
        engine::GetInput().Keyboard().text = typed;
        keyboard.UpdateKeyboardInput();
        EXPECT_EQ(keyboard.GetInput(), name);
    }
    Play("press escape");
    keyboard.Hide();
    EXPECT_TRUE(keyboard.FinishedReadingInput() && keyboard.WasCancelled());
}

}  // namespace
