#include <deque>
#include <random>

#include "engine/graphics/renderer.h"
#include "minigames/crawlaggar/logic_player_crawlaggar.h"
#include "minigames/crawlaggar/mini_game_crawlaggar_screens_manager.h"
#include "minigames/minigame_test.h"
#include "terrain/physics/physics.h"

namespace {

using engine::Key;
using enum obstacles::Slot;

class CrawlaggarMinigame : public MinigameTest {
protected:
    static JX_LogicPlayerCrawlaggar& Runner() { return *JX_LogicPlayerCrawlaggar::Instance; }
    static JX_MiniGameCrawLaggarScreensManager& Course() { return *Get<JX_MiniGameCrawLaggarScreensManager>("Game"); }

    /// Where the obstacles of a kind are from the runner, nearest first.
    static std::vector<Vec2> Ahead(std::string_view kind) {
        std::vector<Vec2> places;
        for (const auto object : engine::RootObjects()) {
            if (object->Name() != kind || !object->GetComponent<engine::Renderer>()->IsEnabled()) continue;
            const Vec2 place = object->Position() - Runner().GetBody()->GetPosition();
            if (place.x > 0 && object->GetComponent<JX_Logic>()->GetCurrentState() == LogicState::Idle)
                places.push_back(place);
        }
        std::ranges::sort(places, {}, [](Vec2 place) { return place.x; });
        return places;
    }

    void Tap(Key key, bool wanted) { Hold(key, wanted && !engine::GetInput().IsHeld(key)); }

    /// Takes a pair of spikes in one jump, and leaves early when it must land before the next.
    void JumpSpikes() {
        const auto spikes = Ahead("RunnerSpikes");
        const float gap = spikes.size() > 1 ? spikes[1].x - spikes[0].x : 1000;
        const float takeOff = gap < 150 ? 58 : gap < 250 ? 128 : 105;
        Tap(Key::Space, !spikes.empty() && spikes[0].x < takeOff && !Runner().GetBody()->IsOnAir());
    }

    void BiteBoxes() {
        const bool isBoxNear = std::ranges::any_of(
            Ahead("RunnerBox"), [](Vec2 box) { return box.x < 62 && (box.y < 50 || Runner().GetBody()->IsOnAir()); });
        Tap(Key::Down, isBoxNear);
    }

    /// Plays as someone on a first try: each press lands a human reaction time after the sight that calls for it,
    /// so the moment varies by a few frames from one obstacle to the next. The player has learnt from the panels to
    /// start a little early, by the distance an average reaction covers.
    float RunAsFirstTry(unsigned seed) {
        constexpr int kFastest = 9, kSlowest = 15;  // 150 to 250 ms at 60 frames a second
        constexpr float kPace = 270;                // units a second, as the scene sets
        constexpr float kLead = kPace * (kFastest + kSlowest) / 2 / 60;
        std::mt19937 reactions(seed);
        std::uniform_int_distribution<int> reaction(kFastest, kSlowest);
        std::deque<std::pair<int, Key>> presses;  // frame due, key
        bool sawSpikes = false, sawBox = false;
        for (int frame = 0; Controller().IsPlaying(); ++frame) {
            const auto spikes = Ahead("RunnerSpikes");
            const float gap = spikes.size() > 1 ? spikes[1].x - spikes[0].x : 1000;
            const float takeOff = (gap < 150 ? 58 : gap < 250 ? 128 : 105) + kLead;
            const bool seesSpikes = !spikes.empty() && spikes[0].x < takeOff;
            if (seesSpikes && !sawSpikes) presses.emplace_back(frame + reaction(reactions), Key::Space);
            sawSpikes = seesSpikes;
            const bool seesBox =
                std::ranges::any_of(Ahead("RunnerBox"), [&](Vec2 box) { return box.x < 62 + kLead && box.y < 50; });
            if (seesBox && !sawBox) presses.emplace_back(frame + reaction(reactions), Key::Down);
            sawBox = seesBox;

            Hold(Key::Space, false);
            Hold(Key::Down, false);
            while (!presses.empty() && presses.front().first <= frame) {
                Hold(presses.front().second, true);
                presses.pop_front();
            }
            Step();
        }
        return Controller().GetPuntuation();
    }

    float RunForGold() {
        while (Controller().IsPlaying() && Controller().GetPuntuation() < Controller().mGoldMedalPoints) {
            JumpSpikes();
            BiteBoxes();
            Step();
        }
        return Controller().GetPuntuation();
    }
};

TEST_F(CrawlaggarMinigame, EachObstaclePaysOnceOrKills) {
    const struct {
        const char* what;
        obstacles::Pattern pattern;
        bool bites;
        bool jumps;
        std::optional<int> pay;  // none for death
    } cases[] = {
        {"a box overhead", {BU, X, X, X, X, X, X, X}, false, false, 0},
        {"coins where the pools wait, and overhead", {CD, CU, X, X, X, X, X, X}, false, false, 150},
        {"bitten boxes", {BD, BD, X, X, X, X, X, X}, true, false, 400},
        {"a box not bitten", {BD, X, X, X, X, X, X, X}, false, false, {}},
        {"bitten spikes", {S, X, X, X, X, X, X, X}, true, false, {}},
        {"a coin over spikes", {SC, X, X, X, X, X, X, X}, false, true, 150},
        {"a box over spikes, not bitten", {SB, X, X, X, X, X, X, X}, false, true, {}},
        {"a box over spikes, bitten", {SB, X, X, X, X, X, X, X}, true, true, 200},
    };
    constexpr int kFrames = 200;
    constexpr int kDistancePoints = kFrames * 270 / 60;  // at the scene's pace, 60 frames a second

    for (const auto& [what, pattern, bites, jumps, pay] : cases) {
        SCOPED_TRACE(what);
        Restart();
        Enter("Crawlaggar");
        SkipIntro();
        Course().SetSpawnObstacles(true);
        Course().PlacePattern(pattern);
        for (int frame = 0; frame < kFrames; ++frame) {
            if (jumps) JumpSpikes();
            if (bites) BiteBoxes();
            Step();
        }
        EXPECT_EQ(Controller().IsPlaying(), pay.has_value());
        if (pay) {
            EXPECT_NEAR(Controller().GetScore(), kDistancePoints + *pay, 1);
        }
    }
}

TEST_F(CrawlaggarMinigame, TheDistancePaysAsMuchAtAnyFrameRate) {
    // At 300 frames a second a frame covers less than a unit.
    for (const int fps : {30, 60, 144, 300}) {
        SCOPED_TRACE(fps);
        Restart({.fps = fps});
        Enter("Crawlaggar");
        SkipIntro();
        Step(fps);  // a second, before the first obstacle comes
        EXPECT_NEAR(Controller().GetScore(), 270, 1);
    }
}

TEST_F(CrawlaggarMinigame, ARetryForgetsTheTimersOfTheLastRun) {
    Enter("Crawlaggar");
    Play("wait 2");
    RetryFromPause();
    Play("wait 4\nexpect Void is Disactivated\nuntil Void is VoidStart within 1");
}

TEST_F(CrawlaggarMinigame, ARetryPaysTheDistanceAsTheFirstRunDid) {
    // At 144 frames a second a frame covers 1.875 units, so what is paid depends on any part of a point held over.
    Restart({.fps = 144});
    const auto firstSteps = [this] {
        SkipIntro();
        std::vector<int> scores;
        for (int frame = 0; frame < 8; ++frame) {
            Step();
            scores.push_back(Controller().GetScore());
        }
        return scores;
    };
    Enter("Crawlaggar");
    const std::vector<int> firstRun = firstSteps();
    Step(3);
    RetryFromPause();
    EXPECT_EQ(firstSteps(), firstRun);
}

TEST_F(CrawlaggarMinigame, IdlenessEarnsNothingAndSkillEarnsGold) {
    for (const unsigned seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        Restart({.seed = seed});
        Enter("Crawlaggar");
        Play("until state MinigameFinish within 30");
        EXPECT_LT(Controller().GetPuntuation(), Controller().mBronzeMedalPoints);

        Play("tap ResetLevel\ntap ConfirmMinigameResetLevelYes\nuntil state Minigame\nuntil ready");
        EXPECT_GE(RunForGold(), Controller().mGoldMedalPoints);
        EXPECT_EQ(Course().GetDifficulty(), obstacles::TDifficulty::PROFESSIONAL);
    }
}

TEST_F(CrawlaggarMinigame, AFairFirstTryEarnsBronze) {
    for (const unsigned seed : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
        SCOPED_TRACE(seed);
        Restart({.seed = seed});
        Enter("Crawlaggar");
        SkipIntro();
        const float score = RunAsFirstTry(seed);
        EXPECT_GE(score, Controller().mBronzeMedalPoints);
        EXPECT_LT(score, Controller().mGoldMedalPoints);
    }
}

}  // namespace
