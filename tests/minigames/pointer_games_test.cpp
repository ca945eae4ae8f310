/*
 * Plays Shyphonith, Custodiss and Vaccumore through finger and key events, and checks their
 * scoring, rounds, retries and difficulty. Shoot, Smash and Serve are simulated players: they read
 * the live objects, choose an action, send it as input and step the game until the run ends or
 * gold is reached. Their arguments set how quick or farsighted they are, so one routine can stand
 * for both a beginner and an expert. The other tests launch objects or kill targets directly,
 * which makes exact scores predictable.
 */
#include <functional>
#include <regex>
#include <set>

#include "framework/world/game_world_manager.h"
#include "hud/elements/hud_text.h"
#include "hud/hud_manager.h"
#include "minigames/custodiss/logic_crawlaggar_custodiss.h"
#include "minigames/custodiss/logic_zezo_custodiss.h"
#include "minigames/custodiss/mini_game_custodiss_logic.h"
#include "minigames/custodiss/smashing_limb.h"
#include "minigames/minigame_test.h"
#include "minigames/shyphonith/logic_elements_shyphonith.h"
#include "minigames/shyphonith/mini_game_shyphonith_logic.h"
#include "minigames/vaccumore/logic_aliment_vaccumore.h"
#include "minigames/vaccumore/logic_player_vaccumore.h"
#include "minigames/vaccumore/minigame_vaccumore_object_manager.h"
#include "playtest/observer.h"
#include "playtest/project_folders.h"
#include "support/shipped_files.h"
#include "terrain/physics/physics_trigger.h"

namespace {

using Kind = engine::DeviceEvent::Kind;

class PointerGames : public MinigameTest {
protected:
    // The search also finds creatures that are not in play. They are dropped here, so callers can
    // count or index the result directly.
    template <class T>
    static std::vector<Ref<T>> Present() {
        auto creatures = engine::FindComponents<T>();
        std::erase_if(creatures, [](auto creature) { return !creature->IsPresent(); });
        return creatures;
    }

    // The point must have a pixel on the screen: where PixelOf gives none, value() throws. The
    // step afterwards lets the game see this event before the next one is pushed.
    void Touch(Vec2 point) {
        Game().Push({.kind = Kind::Finger, .position = playtest::PixelOf(point).value()});
        Step();
    }
    void Lift() {
        Game().Push({.kind = Kind::FingerUp});
        Step();
    }
    // Takes three frames: touch, move and lift. Serve subtracts them from its pace.
    void Carry(Ref<Morsel> morsel, Vec2 to) {
        Touch(morsel->Owner().Position());
        Touch(to);
        Lift();
    }

    /// What is in the air and can still be shot, of one kind, lowest first.
    template <class T>
    static std::vector<Ref<T>> Flying() {
        auto things = engine::FindComponents<T>();
        // Things without a pixel are left out too, because Touch cannot aim at them.
        std::erase_if(things, [](auto thing) {
            return !thing->IsDrawn() || thing->GetCurrentState() != LogicState::Idle ||
                   !playtest::PixelOf(thing->Owner().Position());
        });
        std::ranges::sort(things, {}, [](auto thing) { return thing->Owner().Position().y; });
        return things;
    }

    // Returns null when there is nothing to shoot, and Shoot then lets a frame pass.
    static Ref<JX_LogicElementsShyphonith> NextTarget(bool takesBonuses) {
        const auto bonuses = Flying<JX_LogicBonusShyphonith>();
        if (takesBonuses && !bonuses.empty()) return bonuses[0];
        const auto boxes = Flying<JX_LogicBoxShyphonith>();
        return boxes.empty() ? nullptr : boxes[0];
    }

    /// Shoots the lowest box every `framesApart`, or first whatever bonus flies when `takesBonuses`.
    float Shoot(int framesApart, bool takesBonuses) {
        while (Controller().IsPlaying() && Controller().GetPuntuation() < Controller().mGoldMedalPoints) {
            const auto target = NextTarget(takesBonuses);
            if (!target) {
                Step();
                continue;
            }
            Touch(target->Owner().Position());
            Lift();
            // Touch and Lift have already used two frames, so a pace of 30 waits 28 more. The pace
            // must not be below 2.
            Step(framesApart - 2);
        }
        return Controller().GetPuntuation();
    }

    /// Slams a limb when a target on the ground would be in its zone as it lands and no friend would be near.
    /// With no lead it judges by where they are now.
    float Smash(float leadSeconds) {
        const std::pair<std::string_view, engine::Key> limbs[] = {
            {"Arm Left Top", engine::Key::A}, {"Arm Right Top", engine::Key::D}, {"Head", engine::Key::S}};
        while (Controller().IsPlaying() && Controller().GetPuntuation() < Controller().mGoldMedalPoints) {
            const auto creatures = Present<CustodissCreature>();
            // Calm means that the creatures present are on the ground and the three limbs are back
            // on alert, so a new slam waits until the last one is over.
            const bool isCalm = std::ranges::all_of(creatures, [](auto each) { return each->Body().IsGrounded(); }) &&
                                std::ranges::all_of(limbs, [](const auto& limb) {
                                    return Get<SmashingLimb>(limb.first)->GetCurrentState() == LogicState::Alert;
                                });
            bool hasSlammed = false;
            for (const auto& [name, key] : limbs) {
                const auto zone = Get<SmashingLimb>(name)->GetComponentInChildren<JX_PhysicsTrigger>();
                bool isTarget = false, isFriend = false;
                for (const auto creature : creatures) {
                    // Looks ahead along the present velocity. For a zone 40 wide centred on 0, a
                    // creature at 35 moving at -50 is expected at 20 with a lead of 0.3, right on
                    // the edge; with no lead it counts as 15 outside.
                    const float x = creature->Body().GetPosition().x + creature->Body().GetVelocity().x * leadSeconds;
                    // The distance beyond the edge of the zone, negative inside it. Friends get a
                    // margin of 30 and targets only 6, so a doubtful slam is not made.
                    const float away = std::abs(x - zone->GetPosition().x) - zone->GetWidth() / 2;
                    if (creature.As<JX_LogicCrawlaggarCustodiss>())
                        isFriend |= away < 30;
                    else
                        isTarget |= away < 6;
                }
                // One limb at a time, the first in the list winning. A key that is already held is
                // let go in this pass, so the next slam is a fresh press.
                const bool slams = isCalm && !hasSlammed && isTarget && !isFriend && !engine::GetInput().IsHeld(key);
                Hold(key, slams);
                hasSlammed |= slams;
            }
            const bool isTallied = JX_HudManager::Instance->HasHudElement("ButtonNextRound");
            // Pressed and released on alternate frames for as long as the button is there, so that
            // a press which came too early is followed by another.
            Hold(engine::Key::Return, isTallied && !engine::GetInput().IsHeld(engine::Key::Return));
            Step();
        }
        return Controller().GetPuntuation();
    }

    using Diners = std::vector<Ref<JX_LogicPlayerVaccumore>>;

    /// A point in front of a diner's mouth, along its draught.
    static Vec2 Plate(Ref<JX_LogicPlayerVaccumore> diner, float distance) {
        const Vec2 mouth = diner->Owner().Position();
        // Diners face the middle: a mouth at -300 gets its plate at -240 for a distance of 60, and
        // one at 300 gets it at 240.
        return mouth + Vec2(mouth.x < 0 ? distance : -distance, 0);
    }

    /// To a diner that wants it, the honey to the first; or, when it nears a mouth that does not want it, back to the
    /// far end of that draught. None while it may drift on.
    static std::optional<Vec2> Destination(Ref<Morsel> morsel, const Diners& diners) {
        const Vec2 place = morsel->Owner().Position();
        const auto food = morsel.As<JX_LogicAlimentVaccumore>();
        // A morsel that is not food, such as the honey, matches at once and so goes to the first
        // diner.
        const auto host = std::ranges::find_if(
            diners, [&](auto diner) { return !food || diner->WantedFood() == food->alimentoName; });
        if (host != diners.end()) {
            const Vec2 plate = Plate(*host, 60);
            // Within 70 of the plate it is left alone; otherwise it would be picked up again and
            // again and never get to the mouth.
            return glm::distance(place, plate) > 70 ? std::optional(plate) : std::nullopt;
        }
        // The draught it drifts in is taken to be that of the diner nearest in height. There must
        // be at least one diner, since the result is dereferenced unchecked.
        const auto band = *std::ranges::min_element(
            diners, {}, [&](auto diner) { return std::abs(diner->Owner().Position().y - place.y); });
        const bool isNearMouth = std::abs(place.x - band->Owner().Position().x) < 140;
        return isNearMouth ? std::optional(Plate(band, 420)) : std::nullopt;
    }

    /// Carries one food where it should go every `framesApart`.
    float Serve(int framesApart) {
        // The diners are looked up once, but what they want is asked anew for each morsel, as it
        // changes during play.
        const Diners diners = engine::FindComponents<JX_LogicPlayerVaccumore>();
        while (Controller().IsPlaying() && Controller().GetPuntuation() < Controller().mGoldMedalPoints) {
            std::optional<std::pair<Ref<Morsel>, Vec2>> errand;
            for (const auto morsel : engine::FindComponents<Morsel>()) {
                // Carry starts by touching the morsel, so one without a pixel must not be chosen.
                const bool isInPlay = morsel->IsDrawn() && morsel->GetCurrentState() == LogicState::Activated &&
                                      playtest::PixelOf(morsel->Owner().Position());
                const auto to = isInPlay ? Destination(morsel, diners) : std::nullopt;
                if (!to) continue;
                errand = {morsel, *to};
                break;
            }
            if (!errand) {
                Step();
                continue;
            }
            Carry(errand->first, errand->second);
            // At least one frame passes even at a pace of 3, where the carrying alone has used up
            // the time.
            Step(std::max(framesApart - 3, 1));
        }
        return Controller().GetPuntuation();
    }

    // Only for scenes whose controller is a MiniGameWithLives.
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

TEST_F(PointerGames, ThrowsComeAsOftenAtAnyFrameRateWhenTheyAreAtTheirFastest) {
    // Tuned so that the interval between throws would shrink to nothing within the first second of play.
    std::string scene = ReadFile(std::filesystem::path(playtest::ProjectRoot()) / "data/scenes/Shyphonith.yaml");
    // Edits the text of the shipped scene, so its other settings stay as they are.
    for (const auto& [setting, value] : {std::pair{"TiempoCambioRespawn", "0.2"}, {"FactorCambioRespawn", "0.5"}}) {
        scene = std::regex_replace(scene, std::regex(fmt::format("{}: [0-9.]+", setting)),
                                   fmt::format("{}: {}", setting, value));
    }
    const auto inTheAirAfterASecond = [&](int fps) {
        Restart({.fps = fps});
        // Added after the restart and before Enter, so that the scene is loaded with the changed
        // settings.
        AddFile("scenes/Shyphonith.yaml", scene);
        Enter("Shyphonith");
        SkipIntro();
        Play("wait 1");
        EXPECT_TRUE(Controller().IsPlaying());
        return std::ranges::count_if(engine::FindComponents<JX_LogicElementsShyphonith>(),
                                     [](auto element) { return element->IsDrawn(); });
    };
    // The same second is 30 frames in one run and 120 in the other; a throw or two may fall on
    // either side of its end.
    EXPECT_NEAR(inTheAirAfterASecond(30), inTheAirAfterASecond(120), 2);
}

TEST_F(PointerGames, SmashingRoundsStopGrowingWithThePoolsAndArePaidOnce) {
    Enter("Custodiss");
    // Round 11 goes one past the limit: the targets stay at 10 while the friends, one for every
    // two rounds, reach 5.
    for (int round = 1; round <= 11; ++round) {
        while (Controller().GetRoundCount() < round) Step();
        ASSERT_EQ(std::ssize(Present<JX_LogicZezoCustodiss>()), std::min(round, 10));
        ASSERT_EQ(std::ssize(Present<JX_LogicCrawlaggarCustodiss>()), round / 2);
        // Killed directly, so no limb is slammed and the accuracy stays at nothing.
        for (const auto target : Present<JX_LogicZezoCustodiss>()) target->KillIt(Dying::Smashed);
        while (!JX_HudManager::Instance->HasHudElement("ButtonNextRound")) Step();

        // No key was tried, which counts as no accuracy.
        const int expected = Controller().GetScore() + 300 + 100 * std::min(round, 10) + 60 / 30;
        // The second call must add nothing, or the score would be off by far more than the 1
        // allowed.
        for (int twice = 0; twice < 2; ++twice) JX_MiniGameCustodissLogic::Current()->StartNewRound();
        ASSERT_NEAR(Controller().GetScore(), expected, 1);
    }
}

TEST_F(PointerGames, ARetryEndsTheTallyAndStartsWithOneTarget) {
    Enter("Custodiss");
    Play("wait 6");
    // Killing the only target of the first round is what sets the tally going; the retry then has
    // to stop it.
    Present<JX_LogicZezoCustodiss>().at(0)->KillIt(Dying::Smashed);
    RetryFromPause();
    // Long enough for a tally left over from the last run to show its counter.
    Play("wait 8");
    EXPECT_FALSE(JX_HudManager::Instance->HasHudElement("KillsCounter"));
    EXPECT_EQ(Present<JX_LogicZezoCustodiss>().size(), 1u);
}

TEST_F(PointerGames, BonusesMultiplyABombPaysTwiceAndALostBoxEndsTheRun) {
    Enter("Shyphonith");
    // Takes one of the scene's own objects by index, so a test must use a new index while an
    // earlier object of that kind is still in use. The two steps let it appear before it is aimed
    // at.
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
    // The type cannot be deduced from the arguments, so the lambda's call operator has to be named
    // to pass it.
    for (int i = 0; i < 4; ++i) shoot(launch.operator()<JX_LogicBonusShyphonith>(i, 0));
    shoot(launch.operator()<JX_LogicBoxShyphonith>(0, 0));
    // Four bonuses bring the factor to 8, so a box worth 50 pays 400.
    EXPECT_EQ(Controller().GetScore(), 50 * 8);

    launch.operator()<JX_LogicBoxShyphonith>(1, 100);
    // Shot while another box is in the air, the bomb raises the total from 400 to 1200, twice what
    // the single box paid.
    shoot(launch.operator()<JX_LogicBombaShyphonith>(0, 0));
    EXPECT_EQ(Controller().GetScore(), 150 * 8);

    const auto box = launch.operator()<JX_LogicBoxShyphonith>(2, 200);
    Play("press escape\nuntil state MinigamePause");
    // A shot during the pause must not count. The same box is then left to drop after the resume,
    // which costs the life awaited below.
    shoot(box);
    EXPECT_EQ(Controller().GetScore(), 150 * 8);
    Play("tap HudPauseMinigameResumeGame");
    while (Lives() == 5) Step();
    // Below zero means that no multiplier is running any more once a life is lost.
    EXPECT_LT(JX_MiniGameShyphonithLogic::Current()->GetMultiplicadorTime(), 0);
}

TEST_F(PointerGames, ADinerWantsItsFirstDishUnlessItHasHadTheHoney) {
    Enter("Vaccumore");
    const auto diner = Get<JX_LogicPlayerVaccumore>("VaccumoreMinigameDown");
    const Vec2 plate = Vec2(diner->Owner().Position()) + Vec2(60, 0);
    // Launches from a fixed place, carries the morsel to the plate and waits until it is gone, for
    // 120 frames at most.
    const auto serve = [&](Ref<Morsel> morsel) {
        morsel->Launch({100, 150, -6.8f});
        Step();
        Carry(morsel, plate);
        for (int frame = 0; morsel->IsDrawn() && frame < 120; ++frame) Step();
    };
    const auto food = [&](bool wanted) {
        const auto foods = engine::FindComponents<JX_LogicAlimentVaccumore>();
        // Finds the first food that is, or is not, the dish wanted now. One must exist, because
        // the result is dereferenced.
        return *std::ranges::find(foods, wanted, [&](auto each) { return each->alimentoName == diner->WantedFood(); });
    };
    Play("until ready");

    serve(food(true));
    serve(food(false));
    EXPECT_EQ(Controller().GetScore(), 100);
    EXPECT_EQ(Lives(), 4);

    serve(engine::FindComponent<JX_LogicBonusVaccumore>());
    // Noted after the honey and before the wrong dish, which must leave the wish as it was.
    const std::string wanted = diner->WantedFood();
    serve(food(false));
    // The honey and the unwanted dish add 200 between them, and this time the wrong dish costs no
    // life.
    EXPECT_EQ(Controller().GetScore(), 300);
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(diner->WantedFood(), wanted);
}

TEST_F(PointerGames, ARetryServesOnlyWhatTheNewMenusAskFor) {
    Enter("Vaccumore");
    SkipIntro();
    const auto kitchen = Get<JX_MinigameVaccumoreObjectManager>("Game");
    // Only the number of calls matters: three more kinds are added to the four of the start.
    for (int kind = 4; kind < 7; ++kind) kitchen->IncreaseDifferentMenuElements();
    // With this many dishes ordered, some of the added kinds are very likely among them, so a
    // retry that kept the old orders would serve them.
    for (int dish = 0; dish < 30; ++dish) kitchen->GenerateOneAliment();
    RetryFromPause();

    const std::set<std::string> firstKinds{"Alimento1", "Alimento2", "Alimento3", "Alimento4"};
    std::set<std::string> served;
    // Twenty seconds at 60 frames a second, looking at each frame so that a food shown only
    // briefly is noticed too.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        for (const auto food : engine::FindComponents<JX_LogicAlimentVaccumore>()) {
            if (food->IsDrawn()) served.insert(food->alimentoName);
        }
        Step();
    }
    // Both ranges must be sorted for this, which std::set guarantees.
    EXPECT_TRUE(std::ranges::includes(firstKinds, served)) << fmt::format("{}", fmt::join(served, " "));
}

TEST_F(PointerGames, AFairFirstTryEarnsBronzeAndGoldTakesSkill) {
    const struct {
        const char* scene;
        std::function<float()> fairTry, skilledPlay;
    } games[] = {
        {"Shyphonith", [&] { return Shoot(30, /*takesBonuses=*/false); }, [&] { return Shoot(4, true); }},
        {"Custodiss", [&] { return Smash(/*leadSeconds=*/0); }, [&] { return Smash(0.3f); }},
        {"Vaccumore", [&] { return Serve(/*framesApart=*/60); }, [&] { return Serve(3); }},
    };
    for (const auto& [scene, fairTry, skilledPlay] : games) {
        for (const unsigned seed : {1, 3}) {
            SCOPED_TRACE(fmt::format("{}, seed {}", scene, seed));
            // Starts the game afresh from the same seed for either player, so the skilled one
            // gains nothing from the run before.
            const auto play = [&, scene = scene](const std::function<float()>& player) {
                Restart({.seed = seed});
                Enter(scene);
                SkipIntro();
                return player();
            };
            const float fair = play(fairTry);
            EXPECT_GE(fair, Controller().mBronzeMedalPoints);
            // The simulated players stop as soon as they reach gold, so a score below it means
            // that the run itself came to an end.
            EXPECT_LT(fair, Controller().mGoldMedalPoints);
            const float skilled = play(skilledPlay);
            EXPECT_GE(skilled, Controller().mGoldMedalPoints);
        }
    }
}

}  // namespace
