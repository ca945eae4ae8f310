/*
 * Runs a round of the sorting game, passing its settings to the diners and to the object manager
 * and making the game harder as time goes by. Initialize prepares the diners before the foods are
 * created, Reset puts speeds and timers back, and StartPlay brings up the counters and menus.
 * UpdatePlay then drives the manager, widens the menus and strengthens the suction. Losing the
 * last life kills the diners, and the counters are taken away in stages.
 */
#include "minigames/vaccumore/minigame_vaccumore_logic.h"

#include "framework/messages.h"
#include "hud/hud_manager.h"
#include "minigames/shared/hud_rounds_counter.h"
#include "minigames/shared/period.h"
#include "minigames/vaccumore/logic_player_vaccumore.h"
#include "minigames/vaccumore/minigame_vaccumore_object_manager.h"

void JX_MinigameVaccumoreLogic::Diner::Describe(engine::Schema<Diner>& schema) {
    schema.Required("vaccumore", &Diner::vaccumore).Field("TimerAddSuckPower", &Diner::TimerAddSuckPower);
}

void JX_MinigameVaccumoreLogic::Describe(engine::Schema<JX_MinigameVaccumoreLogic>& schema) {
    using Self = JX_MinigameVaccumoreLogic;
    schema.Extends<MiniGameWithLives>()
        .Required("mVaccumoreMinigame", &Self::mVaccumoreMinigame)
        .Required("diners", &Self::diners)
        .Required("mMenuCounter", &Self::mMenuCounter)
        .Required("mRoundsCounter", &Self::mRoundsCounter)
        .Field("TimerAddAliment", &Self::TimerAddAliment)
        .Field("TimerSpawnAlimentsInitial", &Self::TimerSpawnAlimentsInitial)
        .Field("TimerSpawnBonusMin", &Self::TimerSpawnBonusMin)
        .Field("TimerSpawnBonusVariation", &Self::TimerSpawnBonusVariation)
        .Field("TimerIronStomach", &Self::TimerIronStomach)
        .Field("VelocitySuckingInitial", &Self::VelocitySuckingInitial)
        .Field("VelocitySuckingModifier", &Self::VelocitySuckingModifier)
        .Field("MultiplicadorOnFire", &Self::MultiplicadorOnFire);
}

void JX_MinigameVaccumoreLogic::Initialize() {
    MiniGameWithLives::Initialize();
    std::vector<Ref<JX_LogicPlayerVaccumore>> vaccumores;
    for (const Diner& diner : diners) {
        // Has to come before Reset, whose SetVelocityModifier needs the draught that is found
        // here.
        diner.vaccumore->InitializeVaccumore(TimerIronStomach, MultiplicadorOnFire);
        vaccumores.push_back(diner.vaccumore);
    }
    mVaccumoreMinigame->CreateFoods(std::move(vaccumores));
}

void JX_MinigameVaccumoreLogic::Reset() {
    MiniGameWithLives::Reset();
    for (Diner& diner : diners) {
        diner.timer = 0;
        // Sets the speed outright, which drops what the last game added to it.
        diner.vaccumore->SetVelocityModifier(VelocitySuckingInitial);
    }
    mVaccumoreMinigame->InitializeValues(TimerSpawnAlimentsInitial, TimerSpawnBonusMin, TimerSpawnBonusVariation);
    mTimerAddMoreAliments = 0;
    RemoveCounters();
}

void JX_MinigameVaccumoreLogic::EndLevel() {
    MiniGameWithLives::EndLevel();
    RemoveCounters();
}

void JX_MinigameVaccumoreLogic::StartPlay() {
    MiniGameWithLives::StartPlay();
    JX_HudManager::Instance->AddHudElement(mMenuCounter->Name());
    JX_HudManager::Instance->AddHudElement(mRoundsCounter->Name());
    mRoundsCounter->SetPreText("Round: ");
    // The diners hid their menus in LateReset, so they are drawn here, when play begins.
    for (const Diner& diner : diners) diner.vaccumore->UpdateVaccumoreMenuGraphics();
}

void JX_MinigameVaccumoreLogic::UpdatePlay() {
    mVaccumoreMinigame->UpdateManager();
    if (PeriodHasPassed(mTimerAddMoreAliments, TimerAddAliment)) mVaccumoreMinigame->IncreaseDifferentMenuElements();
    for (Diner& diner : diners) {
        // Each diner has a timer and a period of its own, so their suction can grow at different
        // rates.
        if (PeriodHasPassed(diner.timer, diner.TimerAddSuckPower)) {
            // The steps add up with no upper limit here: from 100 with steps of 10, three periods
            // make 130.
            diner.vaccumore->AddSuckingVelocityModifier(VelocitySuckingModifier);
        }
    }
}

void JX_MinigameVaccumoreLogic::EndPlay() {
    MiniGameWithLives::EndPlay();
    RemoveCounters();
}

void JX_MinigameVaccumoreLogic::OnLastLifeLost() {
    // Each diner fades out through its own Die state, so its draught still pulls for a moment.
    for (const Diner& diner : diners) diner.vaccumore->Owner().Send(msg::KillIt, Dying::Normal);
    mVaccumoreMinigame->NotRespawnTop();
    // The menus die with the diners, before the round's counter goes.
    JX_HudManager::Instance->RemoveHudElement(mMenuCounter->Name());
}

void JX_MinigameVaccumoreLogic::RemoveCounters() {
    // After a last life lost, this name has already been removed once, and EndPlay, EndLevel and
    // Reset each come through here again. Removal therefore has to be repeatable.
    JX_HudManager::Instance->RemoveHudElement(mMenuCounter->Name());
    JX_HudManager::Instance->RemoveHudElement(mRoundsCounter->Name());
}
