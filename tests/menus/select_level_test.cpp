/*
 * Opens the level map with prepared profiles and checks what it offers, how it turns from world to
 * world and how challenge mode alters it. OpenMap brings a test to the map, Drag turns it with a
 * finger, and Seals sums up a world's level buttons as a string with one character for each. A
 * profile whose story is told starts an animation on arrival that blocks the HUD, so those tests
 * wait for its event before they tap.
 */
#include "engine/graphics/sprite.h"
#include "framework/camera/game_camera.h"
#include "menus/menu_screens.h"
#include "menus/menu_test.h"

namespace {

using enum GameState;

class SelectLevel : public MenuTest {
protected:
    // Returns as soon as the scene is up, which can be before the HUD takes taps, so callers wait
    // for "ready" or for an event themselves.
    void OpenMap(std::string_view profile) {
        Play(fmt::format("profile menus/profiles/{}.xml", profile));
        Open();
        Play("tap PlayGameButton\nuntil scene SelectLevel");
    }

    /// Drags along the sky of a window 1280 wide, and waits for the camera to rest.
    void Drag(int pixels, int frames) {
        // The finger goes down at x 640 and then moves in even steps, one for each frame: -600
        // pixels in 6 frames passes 540, 440 and so on to 40. Multiplying before dividing matters
        // in whole numbers, as 240 * 1 / 60 is 4 while 1 / 60 alone would be 0.
        for (int i = 0; i <= frames; ++i) {
            Play(fmt::format("finger 0 {} {} 560", i == 0 ? "down" : "move", 640 + pixels * i / frames));
            Step();
        }
        Play("finger 0 up\nwait 1.5");
    }

    /// For each level of a world: - locked, o open, x blotted, * with laurels.
    static std::string Seals(int world) {
        std::string seals;
        const Screen levels = WorldLevels(world);
        for (std::size_t i = 1; i < levels.size(); ++i) {
            const ScreenElement& element = levels[i];
            const Ref<Object> blot = engine::Find(element.name)->FindChild("Button_MagentaDark");
            const std::string_view clip = Get<engine::Sprite>(element.name)->ClipName();
            // Every call also checks that a button takes taps exactly when its level is not
            // locked.
            EXPECT_EQ(Get<JX_HudElement>(element.name)->isTouchable, clip != "Uncleared") << element.name;
            const bool isBlotted = blot && blot->GetComponent<engine::Renderer>()->IsEnabled();
            // The first match wins, so a level with laurels shows as * even if its blot is drawn
            // too.
            seals += clip == "Uncleared" ? '-' : clip.starts_with("Complete") ? '*' : isBlotted ? 'x' : 'o';
        }
        return seals;
    }
};

TEST_F(SelectLevel, OffersWhatTheProfileHasReached) {
    OpenMap("on-the-moor");
    Play("until ready\nexpect state SelectLevelMenuWorld02");
    EXPECT_EQ(Seals(2), "oooo----");
    EXPECT_TRUE(IsShown("WorldDot2"));
    // With two worlds on offer the dots lie evenly about the middle. Room kept for a third would
    // shift them.
    EXPECT_FLOAT_EQ(engine::Find("WorldDot1")->Position().x, -engine::Find("WorldDot2")->Position().x);
    for (const auto absent : {"WorldDot3", "World02-World03Levels", "ChallengeModeButton"}) {
        EXPECT_FALSE(IsShown(absent) || IsDrawn(absent)) << absent;
    }

    // An empty scene under the level's name is enough, as only the loading and the noted level
    // number are checked.
    AddFile("scenes/World02-Level03.yaml", "objects: []");
    Play("tap World02-Level03\nuntil scene World02-Level03");
    EXPECT_EQ(Profiles().GetSelectedProfileLastLevelPlayed(), 203);
}

TEST_F(SelectLevel, TurnsToAnOpenNeighbourOnALongDragOrAFlick) {
    struct Case {
        const char* gesture;
        int pixels, frames;
        GameState state;
    };
    OpenMap("on-the-moor");
    Play("until ready");
    // The cases build on one another, each starting from the map the one before left. World 3 is
    // not reached, so the first drag springs back, and world 1 has nothing before it. Speed makes
    // up for length: 240 pixels in 60 frames are 4 a frame and turn nothing, while 260 in 2 frames
    // are 130 and do.
    for (const auto& [gesture, pixels, frames, state] : {
             Case{"towards a world not reached", -600, 6, SelectLevelMenuWorld02},
             Case{"short and slow", 240, 60, SelectLevelMenuWorld02},
             Case{"long and slow", 500, 90, SelectLevelMenuWorld01},
             Case{"off the front of the book", 600, 6, SelectLevelMenuWorld01},
             Case{"short and quick", -260, 2, SelectLevelMenuWorld02},
         }) {
        SCOPED_TRACE(gesture);
        Drag(pixels, frames);
        EXPECT_EQ(State(), state);
        // Whether the map turned or sprang back, the camera has to come to rest in the middle.
        EXPECT_NEAR(JX_GameCamera::Instance->GetPosition().x, 0, 0.01);
        EXPECT_EQ(IsDrawn("World01-Scenery"), state == SelectLevelMenuWorld01);
        EXPECT_EQ(IsDrawn("World02-Scenery"), state == SelectLevelMenuWorld02);
    }
}

TEST_F(SelectLevel, EveryWorldIsReachedByItsArrowsAndLeftByButtonAndKey) {
    OpenMap("story-told");
    Play("until event AutoActivateChallengeModeAnimationDone");
    const auto turn = [&](int from, int to) {
        // For 1 and 2 this taps "World01-World02Levels" and waits for SelectLevelMenuWorld02.
        Play(fmt::format("tap World0{0}-World0{1}Levels\nuntil state SelectLevelMenuWorld0{1}\nwait 0.5", from, to));
    };
    for (int world = 1; world < 5; ++world) turn(world, world + 1);
    EXPECT_EQ(Seals(5), "xxxxxxx-");
    for (int world = 5; world > 1; --world) turn(world, world - 1);

    for (int world = 1; world <= 5; ++world) {
        for (const auto& leave : {fmt::format("tap SelectLevelBackToMainMenu{}", world), std::string("press escape")}) {
            // Sets the map directly, as PlayGameButton opens the default one and not that of each
            // world in turn.
            JX_MenuManager::Instance->SetGameState(MapOfWorld(world));
            Play(leave + "\nuntil scene Menu\nuntil state MainMenu\nuntil ready");
            Play("tap PlayGameButton\nuntil scene SelectLevel\nuntil ready");
        }
    }
}

TEST_F(SelectLevel, ChallengeModeSwitchesItselfOnOnceAndThenObeysItsButton) {
    OpenMap("story-told");
    const auto world = JX_GameWorldManager::Instance;
    // At this point the animation already blocks the HUD, but the mode is not switched on yet.
    Play("wait 1.5");
    EXPECT_TRUE(JX_HudManager::Instance->IsHudBlocked());
    EXPECT_FALSE(world->IsChallengeModeActivated());
    Play("until event AutoActivateChallengeModeAnimationDone within 3\nexpect ready");
    EXPECT_EQ(Seals(1), "**xxxxxxo");

    // The button turns the mode off. The long wait on the next map shows that it does not switch
    // itself on a second time.
    Play("tap ChallengeModeButton\nwait 1\ntap World01-World02Levels\nwait 4");
    EXPECT_EQ(Seals(2), "oooooooo");
    EXPECT_FALSE(world->IsChallengeModeActivated() || IsDrawn("Challenge-Background"));
    Tap({"ChallengeModeButton"});
    EXPECT_EQ(Seals(2), "xxxxxxxo");
    EXPECT_TRUE(IsDrawn("Challenge-Background"));
}

TEST_F(SelectLevel, TheLastButOneChallengeLeadsToTheUnlockingOfTheLast) {
    OpenMap("story-told");
    Play("until event AutoActivateChallengeModeAnimationDone");
    // The cleared level and the event are recorded before the animation is asked for and the state
    // reloaded. The map then turns to world 5 without a tap.
    Profiles().SetClearedLevelInChallengeMode(103);
    Profiles().SetGameEventHappened(GameEvent::ClearedAllLevelsInChallengeModeExceptLast);
    JX_GameWorldManager::Instance->DoClearedLevelInChallengeModeAnimation(103);
    JX_MenuManager::Instance->ReloadState();
    Play("until state SelectLevelMenuWorld05 within 6\nuntil ready within 2");
    // With this profile the last seal of world 5 is otherwise locked, so an open one shows that
    // the unlocking took place.
    EXPECT_EQ(Seals(5).back(), 'o');
}

}  // namespace
