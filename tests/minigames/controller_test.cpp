/*
 * Checks what the minigames share: the limits on a score, the trophy and record shown at the end,
 * what is kept in the saves, and small helpers such as number grouping and shuffling. The first
 * fixture starts its tests inside Klimeth with the intro over, while the second starts bare and
 * lets a test open the scene it needs. Results are not played for: scores are set on the
 * controller, scripted taps then lead through the finish and retry menus, and the outcome is read
 * back from the profile, the trophy mesh and the flag.
 */
#include <filesystem>
#include <limits>
#include <map>
#include <set>

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "framework/world/game_world_manager.h"
#include "hud/hud_manager.h"
#include "minigames/minigame_test.h"
#include "minigames/shared/hud_puntuation_extras.h"
#include "minigames/shared/list_utils.h"
#include "minigames/shared/logic_life.h"
#include "minigames/shared/number_format.h"
#include "services/profiles/profile_manager.h"

namespace {

class MinigameController : public MinigameTest {
protected:
    void SetUp() override {
        Enter("Klimeth");
        SkipIntro();
    }

    // Sets its own medal limits, so the expected trophies do not depend on the scene's settings.
    // It returns as soon as the finish state begins, while the count is still running and the
    // trophy is hidden.
    void FinishWith(int score) {
        Controller().mBronzeMedalPoints = 1000;
        Controller().mSilverMedalPoints = 2000;
        Controller().mGoldMedalPoints = 4000;
        Controller().ForcePuntuation(score);
        Controller().FinishMinigame();
        Play("until state MinigameFinish");
    }

    void PlayAgain() {
        Play("tap ResetLevel\ntap ConfirmMinigameResetLevelYes\nuntil state Minigame\nuntil ready");
        SkipIntro();
    }

    // A null mesh means that no trophy is shown, which lets the tests compare "nothing" with a cup
    // directly.
    static engine::MeshPtr ShownTrophy() {
        const auto trophy = Get<engine::MeshRenderer>("Trophy");
        return trophy->IsEnabled() ? trophy->GetMesh() : nullptr;
    }

    static float FlagFill() { return engine::Find("FlagMiddle")->LocalScale().y; }
    static JX_ProfileManager& Profiles() { return *JX_ProfileManager::Instance; }
};

TEST_F(MinigameController, ScoreStaysInRangeAndIsSafeOnceTheGameIsOver) {
    constexpr int kMost = std::numeric_limits<int>::max();
    Controller().SetPuntuation(30);
    // 30 less 50 would be -20, so this checks that the score stops at zero.
    Controller().SetPenalization(50);
    EXPECT_EQ(Controller().GetScore(), 0);
    Controller().SetPuntuation(kMost);
    // Five more points would overflow an int; the score must stay at the maximum instead.
    Controller().SetPuntuationWithoutMultiplier(5);
    EXPECT_EQ(Controller().GetScore(), kMost);
    Controller().FinishMinigame();
    Controller().SetPenalization(50);
    EXPECT_EQ(Controller().GetScore(), kMost);
}

TEST_F(MinigameController, TheTrophyShownIsTheOneEarnedWhetherTheCountEndsOrIsCutShort) {
    // The fill is the way covered from the medal earned to the next one: 3000 lies 1000 into the
    // 2000 points between silver and gold, so 0.5. Past gold the flag stays full at 1.
    const struct {
        const char* trophy;
        int score;
        float fill;
    } cases[] = {
        {"A", 999, 0.999f}, {"bronce", 1000, 0}, {"bronce", 1999, 0.999f}, {"plata", 3000, 0.5f}, {"oro", 9000, 1}};

    // "A" is the result below bronze. It is entered beforehand with a null mesh, so 999 points
    // must show no cup.
    std::map<std::string, engine::MeshPtr> cups{{"A", nullptr}};
    for (const auto& [trophy, score, fill] : cases) {
        SCOPED_TRACE(score);
        FinishWith(score);
        EXPECT_FALSE(ShownTrophy());
        Play("wait 5");
        const engine::MeshPtr cup = ShownTrophy();
        // The first mesh seen for a trophy is kept, so 1999 must show the same cup as 1000 did.
        EXPECT_EQ(cups.try_emplace(trophy, cup).first->second, cup);
        EXPECT_FLOAT_EQ(FlagFill(), fill);
        EXPECT_EQ(Profiles().GetMinigameTrophy("Klimeth"), trophy);
        EXPECT_EQ(JX_HudManager::Instance->HasHudElement("NewRecordLabel"), score >= 1000);

        PlayAgain();
        // The same score again, but leaving for the menu interrupts the count. Answering No must
        // bring back the finished result, not a count that starts over.
        FinishWith(score);
        Play("tap BackToMainMenu\nuntil state ConfirmMinigameBackToMainMenu");
        EXPECT_FALSE(ShownTrophy());
        Play("tap ConfirmMinigameBackToMainMenuNo\nuntil state MinigameFinish");
        EXPECT_EQ(ShownTrophy(), cup);
        EXPECT_FLOAT_EQ(FlagFill(), fill);
        PlayAgain();
    }
    // Two trophies sharing a mesh would make this set smaller than the map.
    std::set<engine::MeshPtr> distinct;
    for (const auto& [name, cup] : cups) distinct.insert(cup);
    EXPECT_EQ(distinct.size(), cups.size());
}

TEST_F(MinigameController, OnlyTheBestScoreOutlivesARestartAndTheStoryIsUntouched) {
    const auto saves = std::filesystem::path(testing::TempDir()) / "minigame-saves";
    // Saves left by an earlier run would otherwise supply the story progress or the record.
    std::filesystem::remove_all(saves);
    Restart({.savesFolder = saves});
    Play("profile solutions/profiles/up-to-green.xml\nstart ThreeRooms\nuntil ready\nquit");
    const int lastPlayed = Profiles().GetSelectedProfileLastLevelPlayed();
    const int reached = Profiles().GetSelectedProfileLevel();

    Restart({.savesFolder = saves});
    Play("start Klimeth");
    SkipIntro();
    FinishWith(2500);
    PlayAgain();
    // 1200 is worth only bronze here, so it must replace neither the 2500 points nor the silver
    // trophy.
    FinishWith(1200);
    Play("quit");

    // Nothing is scored after this restart, so the points and trophy below have to come from the
    // saves folder.
    Restart({.savesFolder = saves});
    Play("start Crawlaggar");
    EXPECT_EQ(Profiles().GetMinigamePoints("Klimeth"), 2500);
    EXPECT_EQ(Profiles().GetMinigameTrophy("Klimeth"), "plata");
    EXPECT_EQ(Profiles().GetSelectedProfileLastLevelPlayed(), lastPlayed);
    EXPECT_EQ(Profiles().GetSelectedProfileLevel(), reached);
}

using MinigamePieces = MinigameTest;

TEST_F(MinigamePieces, TheExtrasShowTheRunnersBestUntilAnotherGameIsChosen) {
    Play("profile minigames/all-unlocked.xml\nstart\nuntil state MainMenu");
    JX_ProfileManager::Instance->SetMinigamePoints("Crawlaggar", 12500);
    JX_ProfileManager::Instance->SetMinigamePoints("Klimeth", 750);
    Play("include minigames/to_extras.steps");
    const auto label = JX_HudPuntuationExtras::Instance;
    EXPECT_EQ(label->GetTextMesh()->Text(), "12.500");
    Play("tap Klimeth");
    EXPECT_EQ(label->GetTextMesh()->Text(), "750");
}

TEST_F(MinigamePieces, ALostLifeVanishesUntilItIsGivenBack) {
    AddFile("templates/life.yaml",
            "Life: {components: {Sprite: {atlas: minigames/burst}, JX_GraphicsSprite: , JX_LogicLife: }}");
    Enter("Klimeth");
    const auto icon = JX_GameWorldManager::Instance->CreateGameObject(engine::Template::Load("Life"));
    const auto isShown = [&] {
        // A few frames pass first, so that the change reaches the renderer before it is read.
        Step(5);
        return icon->GetComponent<engine::Renderer>()->IsEnabled();
    };
    EXPECT_TRUE(isShown());
    icon->GetComponent<JX_LogicLife>()->SetDisabled();
    EXPECT_FALSE(isShown());
    icon->GetComponent<JX_LogicLife>()->SetEnabled();
    EXPECT_TRUE(isShown());
}

TEST_F(MinigamePieces, NumbersAreGroupedInThousands) {
    // The dots are counted from the right, and the minus sign is not a digit: -100 must not become
    // "-.100".
    for (const auto& [number, text] : {std::pair{0, "0"},
                                       {999, "999"},
                                       {1000, "1.000"},
                                       {123456, "123.456"},
                                       {12345678, "12.345.678"},
                                       {-100, "-100"}}) {
        EXPECT_EQ(MakeNumberFormat(number), text);
    }
}

TEST_F(MinigamePieces, ShuffleReachesEveryOrder) {
    std::set<std::vector<int>> orders;
    // Three items have six orders. A fair shuffle misses a given one in 100 tries with a chance of
    // (5/6)^100, about one in 80 million, so a failure points to an order that cannot come up.
    for (int i = 0; i < 100; ++i) {
        std::vector list{1, 2, 3};
        ListUtils::Shuffle(list);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6u);
}

}  // namespace
