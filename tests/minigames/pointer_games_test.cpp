#include "framework/world/game_world_manager.h"
#include "hud/elements/hud_text.h"
#include "hud/hud_manager.h"
#include "minigames/custodiss/logic_crawlaggar_custodiss.h"
#include "minigames/custodiss/logic_zezo_custodiss.h"
#include "minigames/custodiss/mini_game_custodiss_logic.h"
#include "minigames/minigame_test.h"
#include "minigames/shyphonith/logic_elements_shyphonith.h"
#include "minigames/shyphonith/mini_game_shyphonith_logic.h"
#include "minigames/vaccumore/logic_aliment_vaccumore.h"
#include "minigames/vaccumore/logic_player_vaccumore.h"
#include "playtest/observer.h"

namespace {

using Kind = engine::DeviceEvent::Kind;

class PointerGames : public MinigameTest {
protected:
    template <class T>
    static std::vector<Ref<T>> Present() {
        auto creatures = engine::FindComponents<T>();
        std::erase_if(creatures, [](auto creature) { return !creature->IsPresent(); });
        return creatures;
    }

    void Touch(Vec2 point) {
        Game().Push({.kind = Kind::Finger, .position = playtest::PixelOf(point).value()});
        Step();
    }
    void Lift() {
        Game().Push({.kind = Kind::FingerUp});
        Step();
    }
    void Carry(Ref<Morsel> morsel, Vec2 to) {
        Touch(morsel->Owner().Position());
        Touch(to);
        Lift();
    }

    static int Lives() { return JX_MiniGameController::Instance.As<MiniGameWithLives>()->GetLives(); }
};

TEST_F(PointerGames, DoingNothingEarnsNoMedal) {
    for (const char* scene : {"Shyphonith", "Vaccumore"}) {
        Restart();
        Enter(scene);
        Play("until state MinigameFinish within 120");
        EXPECT_LT(Controller().GetPuntuation(), Controller().mBronzeMedalPoints) << scene;
    }
}

TEST_F(PointerGames, SmashingRoundsStopGrowingWithThePoolsAndArePaidOnce) {
    Enter("Custodiss");
    for (int round = 1; round <= 11; ++round) {
        while (Controller().GetRoundCount() < round) Step();
        ASSERT_EQ(std::ssize(Present<JX_LogicZezoCustodiss>()), std::min(round, 10));
        ASSERT_EQ(std::ssize(Present<JX_LogicCrawlaggarCustodiss>()), round / 2);
        for (const auto target : Present<JX_LogicZezoCustodiss>()) target->KillIt(Dying::Smashed);
        while (!JX_HudManager::Instance->HasHudElement("ButtonNextRound")) Step();

        // No key was tried, which counts as no accuracy.
        const int expected = Controller().GetScore() + 300 + 100 * std::min(round, 10) + 60 / 30;
        for (int twice = 0; twice < 2; ++twice) JX_MiniGameCustodissLogic::Current()->StartNewRound();
        ASSERT_NEAR(Controller().GetScore(), expected, 1);
    }
}

TEST_F(PointerGames, ARetryEndsTheTallyAndStartsWithOneTarget) {
    Enter("Custodiss");
    Play("wait 6");
    Present<JX_LogicZezoCustodiss>().at(0)->KillIt(Dying::Smashed);
    RetryFromPause();
    Play("wait 8");
    EXPECT_FALSE(JX_HudManager::Instance->HasHudElement("KillsCounter"));
    EXPECT_EQ(Present<JX_LogicZezoCustodiss>().size(), 1u);
}

TEST_F(PointerGames, BonusesMultiplyABombPaysTwiceAndALostBoxEndsTheRun) {
    Enter("Shyphonith");
    const auto launch = [&]<class T>(int index, float x) {
        const auto thing = engine::FindComponents<T>().at(index);
        thing->EnablePhysics({x, 100, -6}, 0, 90, 9.8f, 2);
        Step(2);
        return thing;
    };
    const auto shoot = [&](auto thing) {
        Touch(thing->Owner().Position());
        Lift();
    };
    Play("until ready");
    for (int i = 0; i < 4; ++i) shoot(launch.operator()<JX_LogicBonusShyphonith>(i, 0));
    shoot(launch.operator()<JX_LogicBoxShyphonith>(0, 0));
    EXPECT_EQ(Controller().GetScore(), 50 * 8);

    launch.operator()<JX_LogicBoxShyphonith>(1, 100);
    shoot(launch.operator()<JX_LogicBombaShyphonith>(0, 0));
    EXPECT_EQ(Controller().GetScore(), 150 * 8);

    const auto box = launch.operator()<JX_LogicBoxShyphonith>(2, 200);
    Play("press escape\nuntil state MinigamePause");
    shoot(box);
    EXPECT_EQ(Controller().GetScore(), 150 * 8);
    Play("tap HudPauseMinigameResumeGame");
    while (Lives() == 5) Step();
    EXPECT_LT(JX_MiniGameShyphonithLogic::Current()->GetMultiplicadorTime(), 0);
}

TEST_F(PointerGames, ADinerWantsItsFirstDishUnlessItHasHadTheHoney) {
    Enter("Vaccumore");
    const auto diner = Get<JX_LogicPlayerVaccumore>("VaccumoreMinigameDown");
    const Vec2 plate = Vec2(diner->Owner().Position()) + Vec2(60, 0);
    const auto serve = [&](Ref<Morsel> morsel) {
        morsel->Launch({100, 150, -6.8f});
        Step();
        Carry(morsel, plate);
        for (int frame = 0; morsel->IsDrawn() && frame < 120; ++frame) Step();
    };
    const auto food = [&](bool wanted) {
        const auto foods = engine::FindComponents<JX_LogicAlimentVaccumore>();
        return *std::ranges::find(foods, wanted, [&](auto each) { return each->alimentoName == diner->WantedFood(); });
    };
    Play("until ready");

    serve(food(true));
    serve(food(false));
    EXPECT_EQ(Controller().GetScore(), 100);
    EXPECT_EQ(Lives(), 4);

    serve(engine::FindComponent<JX_LogicBonusVaccumore>());
    const std::string wanted = diner->WantedFood();
    serve(food(false));
    EXPECT_EQ(Controller().GetScore(), 300);
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(diner->WantedFood(), wanted);
}

}  // namespace
