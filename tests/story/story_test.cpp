/*
 * Plays tutorials, hints, cutscene screens and the credits through playtest scripts, and looks at
 * components between one script and the next. A test either starts a level by name or places
 * templates with Begin. Most scripts wait for a story step, a state or a position, so each check
 * is made at a known point of the story.
 */
#include "engine/graphics/renderer.h"
#include "hud/input/input_manager.h"
#include "level/tutorials/tutorial_particles.h"
#include "level/yard_test.h"
#include "menus/menu_manager.h"
#include "scenery/cutscenes/screens/cut_scene_screen.h"
#include "services/profiles/game_event.h"

class StoryTest : public YardTest {
protected:
    // Reports the pause straight to the menu manager, as if the application had lost the screen,
    // then resumes through the button. It returns only when the state is Playing again, so the
    // next script can act at once.
    void PauseAndResume() {
        JX_MenuManager::Instance->OnApplicationPause(true);
        Play("until state PauseMainMenu\ntap HudPauseResumeGame\nuntil state Playing");
    }
};

TEST_F(StoryTest, APauseNeitherFreesTheZezoNorSticksALesson) {
    Play("start Tutorial-Brown\nuntil Story is Step01");
    PauseAndResume();
    // The story step had taken control away before the pause, and resuming must not give it back.
    EXPECT_FALSE(JX_InputManager::Instance->CanControl());
    Play("repeat 5\ntap HudSkipCutScene\nend\nuntil InkLesson is Step01");
    PauseAndResume();
    Play("tap HudPalette\nuntil InkLesson is Step04");
    PauseAndResume();
    Play("wait 0.5\ntap HudPalette\ntap HudBrown\nuntil InkLesson is Step07");
    PauseAndResume();
    // Holding right for a second must leave the Zezo short of x = 90: the lesson still holds it
    // after the fourth pause.
    Play("down right\nwait 1\nexpect Zezo.x < 90\nup right\nstroke 300 90 300 190\nuntil InkLesson is Step09");
}

TEST_F(StoryTest, AHintWaitsForDeathsAndTimeAndRunsUpAWall) {
    Begin(
        "  - {template: StrokeHintUp, name: Hint, at: [150, 80],\n"
        "     set: {JX_PaintHintTrigger: {timeUntilItAppearsInSeconds: 1, deadsUntilItAppears: 1}}}\n"
        "  - {template: StrokeHintEnd, at: [260, 80], set: {JX_PaintHintDisableTrigger: {paintHintsToDisable: "
        "[Hint]}}}\n");
    const auto hint = Get<JX_TutorialParticles>("Hint");
    // Two seconds exceed the one second asked for, but there has been no death yet, so the hint
    // must stay hidden.
    Play("wait 2");
    EXPECT_TRUE(hint->IsHidden());

    // The reset supplies the missing death. Half a second later the time is still too short, and
    // after 2.8 seconds in all both conditions hold.
    World().ResetLevel();
    Play("wait 0.5");
    EXPECT_TRUE(hint->IsHidden());
    Play("wait 2.3");
    EXPECT_FALSE(hint->IsHidden());
    // The hint was placed at y = 80, and its creator is by now 100 units above that.
    EXPECT_EQ(Vec2(hint->GetCurrentCreator()), Vec2(150, 180));

    // The disabling trigger stands at x = 260 and names Hint in its list, so walking past it hides
    // the hint again.
    Play("down right\nuntil Zezo.x > 260");
    EXPECT_TRUE(hint->IsHidden());
}

TEST_F(StoryTest, TheTiltSchemeMimesTheJumpOnlyInsideTheLesson) {
    Begin("  - {template: JumpLesson, at: [300, 80]}\n");
    JX_HudManager::Instance->SetHudMode(HudMode::Accelerometer);
    const auto gesture = Get<engine::Renderer>("Gesture");
    EXPECT_FALSE(gesture->IsEnabled());
    // The lesson is placed at x = 300. The gesture must show once the Zezo is there and be gone
    // again by x = 530.
    Play("down right\nuntil Zezo.x > 300");
    EXPECT_TRUE(gesture->IsEnabled());
    EXPECT_EQ(gesture->GetColor().a, 1);
    Play("until Zezo.x > 530");
    EXPECT_FALSE(gesture->IsEnabled());
}

TEST_F(StoryTest, AnInkStorysSkyScrollsDownWithinOnePeriod) {
    Play("start Tutorial-Blue\nuntil Story is Step03");
    const float offset = Get<engine::Renderer>("StorySky")->OwnMaterial()->TextureOffset().y;
    // On a repeating texture an offset of -1 looks the same as 0, so one period includes only one
    // of its two ends.
    EXPECT_GT(offset, -1);
    EXPECT_LE(offset, 0);
}

TEST_F(StoryTest, AScreenDimsOrVanishesAsAsked) {
    Begin("  - {template: Screen, set: {JX_CutSceneScreen: {alphaWhenHidden: 0.25}}}\n");
    const auto screen = Get<JX_CutSceneScreen>("Screen");
    const auto picture = Get<engine::Renderer>("Screen");
    using Request = void (JX_CutSceneScreen::*)();
    // The second Show brings the screen back to full, so that HideCompletely starts from there and
    // not from the dimmed state. The value 0.25 is exact in a float, which allows the comparison
    // by equality.
    const std::pair<Request, float> requests[] = {{&JX_CutSceneScreen::Show, 1},
                                                  {&JX_CutSceneScreen::Hide, 0.25f},
                                                  {&JX_CutSceneScreen::Show, 1},
                                                  {&JX_CutSceneScreen::HideCompletely, 0}};
    for (const auto& [request, alpha] : requests) {
        (*screen.*request)();
        Play("wait 1");
        EXPECT_EQ(picture->GetColor().a, alpha);
        // A dimmed screen keeps its renderer on; only an alpha of zero switches it off.
        EXPECT_EQ(picture->IsEnabled(), alpha > 0);
        EXPECT_TRUE(screen->IsAnimationDone());
    }
}

TEST_F(StoryTest, TheCreditsAnnounceOnceAndCanBeSkippedOnlyTheSecondTime) {
    const auto shows = [](std::string_view name) { return JX_HudManager::Instance->HasHudElement(name); };
    Play("start Credits\nuntil Story is Step01");
    // Set while Step01 is running, so that the event has happened by the time Step02 shows its
    // label.
    World().SetGameEventHappened(GameEvent::GameCleared);
    Play("until Story is Step02");
    EXPECT_TRUE(shows("UnlockChallengeLabel"));
    EXPECT_FALSE(shows("HudSkipCutScene"));
    Play(
        "until scene UnlockChallenge within 60\nuntil scene SelectLevel within 30\nuntil state SelectLevelMenuWorld01\n"
        "until ready");

    // The map has meanwhile switched itself to the challenge mode, in which the credits lead to the new language.
    World().LoadLevel("Credits", true);
    Play("until scene Credits\nuntil Story is Step02");
    EXPECT_FALSE(shows("UnlockChallengeLabel"));
    // The first run had to be waited out with a limit of 60. Here the taps must bring the next
    // scene within 3, which proves that skipping works.
    Play("repeat 9\ntap HudSkipCutScene\nend\nuntil scene UnlockInternet within 3");
}
