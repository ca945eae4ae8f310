/*
 * Checks the curtain that covers level changes, and the darkness and arrows that point at a spot
 * on the screen. The curtain runs on real time and the focus aids stop in a pause, so the tests
 * change the time scale, the frame rate and the pause and then count or step frames. Showing and
 * hiding only start a movement, and its end has to be waited for.
 */
#include "engine/graphics/renderer.h"
#include "hud/curtain/hud_loading.h"
#include "hud/focus/hud_focus_point_darkness.h"
#include "hud/focus/hud_tutorial_arrow.h"
#include "hud/hud_test.h"
#include "hud/settings/pause_only_gui.h"

namespace {

class CurtainTest : public HudTest {
protected:
    static JX_HudLoading& Curtain() { return *JX_HudLoading::Instance; }

    /// Closes the curtain, asking anew in every frame, and counts the frames.
    int FramesToClose() {
        // Every count starts from an open curtain. Show is repeated in each frame and must not
        // start the movement over, and the bound of 1000 ends the loop if the curtain never
        // closes.
        Curtain().ForceHide();
        int frames = 0;
        for (; !Curtain().IsOpaque() && frames < 1000; ++frames) {
            Curtain().Show();
            Step();
        }
        return frames;
    }
};

TEST_F(CurtainTest, ClosesInRealTimeAndSitsOutLongFrames) {
    const int frames = FramesToClose();
    // About one second at 60 frames a second, with one frame to spare.
    EXPECT_LE(frames, 61);
    engine::SetTimeScale(0.5f);
    EXPECT_NEAR(FramesToClose(), frames, 1);
    engine::SetTimeScale(1);

    // Twenty-one long frames move nothing; then they are taken to be the normal thing.
    Game().SetFps(6);
    // At 6 frames a second each frame lasts as long as ten normal ones. If closing took 60 frames
    // before, it now takes the 21 ignored ones and 60 / 10 = 6 more, so 27.
    const int expected = 21 + frames / 10;
    EXPECT_NEAR(FramesToClose(), expected, 1);
}

TEST_F(CurtainTest, TheBallWaitsForTheDarkAndAFlashLeavesItAlone) {
    const auto loading = JX_HudLoading::Instance;
    Add("HudFlash", "{template: HudSheet, components: {JX_HudBackgroundTextureMinigame: {alignment: Center}}}");
    // The added flash must not take the place of the curtain as the shared instance.
    EXPECT_TRUE(JX_HudLoading::Instance == loading);

    const auto ball = Get<JX_HudElement>("HudLoadingBall");
    Curtain().Show(true, true);
    Step(10);
    EXPECT_FALSE(ball->IsDrawn());
    Step(60);
    EXPECT_TRUE(ball->IsDrawn());
    Curtain().Hide();
    // The curtain stops being active as soon as Hide is called, though it and the ball need more
    // frames to disappear.
    EXPECT_FALSE(Curtain().IsActive());
    Step(70);
    EXPECT_FALSE(ball->IsDrawn() || Curtain().IsDrawn());
}

TEST_F(CurtainTest, TheOverlaysResetLetsTimeRunSoThatTheCurtainCloses) {
    engine::CreateObject("Overlay")->AddComponent<JX_PauseOnlyGUI>()->OnClick();
    Step();
    for (const auto kind : {engine::DeviceEvent::Kind::KeyDown, engine::DeviceEvent::Kind::KeyUp}) {
        Game().Push({.kind = kind, .position = {640, 100}});
        Step();
    }
    Step(10);
    // No longer being clear is enough: if time still stood still after the click, the curtain
    // would not have moved in these ten frames.
    EXPECT_FALSE(Curtain().IsClear());
}

TEST_F(HudTest, FocusAidsStayOnTheirPointAndWaitOutAPause) {
    const Vec2 focus(0.8f, 0.25f);
    JX_HudFocusPointDarkness& darkness = *JX_HudFocusPointDarkness::Instance;
    darkness.SetFocusPoint(DarknessType::FullDarkness, focus, 0, HudAlignment::BottomLeft, 2, true, {1000, 1000, 1},
                           {9000, 9000, 1}, 0.75f, false);
    darkness.Show();
    const auto arrows = Add<JX_HudTutorialArrow>("Arrows", "{template: HudTutorialArrows}");
    arrows->SetFocusPoint(focus, 0, HudAlignment::BottomLeft, 0, 70, "ArrowRight");
    arrows->Show();

    World().Pause();
    Step(40);
    // The same 40 frames that are enough after the pause must not finish the darkness during it.
    EXPECT_FALSE(darkness.HasFinishedShowing());
    World().Unpause();
    // The screen changes shape while the aids are still moving in. The focus is a fraction of the
    // screen, so the darkness has to end up at that fraction of the new size, and the arrow about
    // 70 units to its right.
    Game().Resize({2560, 1080});
    Step(40);
    EXPECT_TRUE(darkness.HasFinishedShowing());
    EXPECT_EQ(darkness.Owner().LocalScale().x, 1000);
    EXPECT_LT(glm::distance(Hud().WorldToHud(darkness.Owner().Position()), focus * Hud().hudSize), 1);
    EXPECT_NEAR(engine::Find("ArrowRight")->Position().x - darkness.Owner().Position().x, 70, 15);
    EXPECT_TRUE(Get<engine::Renderer>("ArrowRight")->IsEnabled());
    EXPECT_FALSE(Get<engine::Renderer>("ArrowLeft")->IsEnabled());

    darkness.Hide();
    Step(40);
    EXPECT_FALSE(darkness.IsDrawn() || Get<engine::Renderer>("BlackQuad3")->IsEnabled());
}

}  // namespace
