/*
 * Watches a level's creatures by polling: InitializeLevel gathers them or their triggers, and
 * Update reads their condition and unlocks when the deed is seen. The killing-spree base does the
 * timing and counting, while its subclasses fill the enemies list and decide in Counts which
 * deaths qualify. Stored references are tested before use, so one that has become null is passed
 * over.
 */
#include "menus/achievements/creature_checks.h"

#include <algorithm>

#include "enemies/fillior/logic_fillior.h"
#include "enemies/skeltogoth/logic_skeltogoth.h"
#include "enemies/vaccumore/logic_vaccumore.h"
#include "enemies/walkers/logic_klimeth.h"
#include "framework/world/game_world_manager.h"
#include "level/flow/logic_change_level.h"
#include "level/mechanisms/logic_box.h"
#include "terrain/physics/physics_trigger.h"

namespace {

template <class... Kinds>
std::vector<Ref<JX_Logic>> FindAll() {
    std::vector<Ref<JX_Logic>> found;
    (std::ranges::copy(engine::FindComponents<Kinds>(), std::back_inserter(found)), ...);
    return found;
}

std::vector<Ref<JX_Logic>> FindMortalEnemies() {
    return FindAll<JX_LogicCrawlaggar, JX_LogicVaccumore, JX_LogicFillior>();
}

bool IsDyingCrawlaggar(const JX_Logic& enemy) {
    return enemy.GetCurrentState() == LogicState::DieMorphed || enemy.GetCurrentState() == LogicState::DieUnmorphed;
}

// Falling is left out; checks that count falls as well also ask HasFallen.
bool IsDying(const JX_Logic& enemy) {
    return enemy.GetCurrentState() == LogicState::Die || IsDyingCrawlaggar(enemy);
}

bool HasFallen(const JX_Logic& enemy) {
    return enemy.GetCurrentState() == LogicState::DieByFalling;
}

// The box logic is looked for on the parent of the body's object, so a body without a parent is no
// box.
bool IsBox(Ref<JX_Physics> body) {
    const Ref<Object> parent = body ? body->Owner().Parent() : nullptr;
    return parent && parent->GetComponent<JX_LogicBox>();
}

}  // namespace

void CheckForAchievementKlimethNoShot::InitializeLevel() {
    klimeths = FindAll<JX_LogicKlimeth>();
}

void CheckForAchievementKlimethNoShot::Update() {
    for (const auto klimeth : klimeths) {
        if (!klimeth) continue;
        const Dying way = klimeth->GetWayToDie();
        // A fall counts whatever the way to die says; only other deaths are compared with the
        // cannon and the Void.
        if (HasFallen(*klimeth) || (IsDying(*klimeth) && way != Dying::FireCocorain && way != Dying::Void)) {
            return AchievementUnlocked();
        }
    }
}

void CheckForKillingSpree::Update() {
    for (const auto enemy : enemies) {
        // A dying state can last several frames, so an enemy already listed is not added again;
        // otherwise one kill could fill the quota alone.
        if (enemy && Counts(*enemy) && std::ranges::count(recentKills, enemy, &Kill::enemy) == 0) {
            recentKills.push_back({enemy});
        }
    }
    // With a limit of 1 second, a kill aged 0.8 when another arrives is still listed, and the size
    // of 2 meets a need of 2.
    for (Kill& kill : recentKills) kill.timeSinceKill += engine::DeltaTime();
    std::erase_if(recentKills, [&](const Kill& kill) { return kill.timeSinceKill > maxTime; });
    if (recentKills.size() >= killsNeeded) AchievementUnlocked();
}

void CheckForAchievementDeathBringer::InitializeLevel() {
    enemies = FindMortalEnemies();
}

bool CheckForAchievementDeathBringer::Counts(const JX_Logic& enemy) const {
    return IsDying(enemy) && enemy.GetWayToDie() == Dying::Fire;
}

void CheckForAchievementCaromShot::InitializeLevel() {
    enemies = FindAll<JX_LogicCrawlaggar>();
}

bool CheckForAchievementCaromShot::Counts(const JX_Logic& enemy) const {
    return IsDyingCrawlaggar(enemy) && enemy.GetWayToDie() == Dying::Box;
}

void CheckForAchievementFeedMeSeymour::InitializeLevel() {
    // The list is built by appending, so triggers from an earlier level would otherwise remain.
    skeltogothKillTriggers.clear();
    for (const auto skeltogoth : engine::FindComponents<JX_LogicSkeltogoth>()) {
        skeltogothKillTriggers.push_back(skeltogoth->GetComponent<JX_PhysicsTrigger>());
    }
}

void CheckForAchievementFeedMeSeymour::Update() {
    for (const auto trigger : skeltogothKillTriggers) {
        if (trigger && std::ranges::any_of(trigger->GetInsideTriggerObjects(), IsBox)) return AchievementUnlocked();
    }
}

void CheckForAchievementPacifist::InitializeLevel() {
    enemies = FindMortalEnemies();
    killedSomething = false;
}

void CheckForAchievementPacifist::Update() {
    if (JX_GameWorldManager::Instance->GetLevelNumber() != kLevel || killedSomething) return;
    // Tested before the exit, so a kill first seen in the frame the level starts loading still
    // spoils the achievement.
    killedSomething = std::ranges::any_of(
        enemies, [](Ref<JX_Logic> enemy) { return enemy && (IsDying(*enemy) || HasFallen(*enemy)); });
    const auto exit = JX_LogicChangeLevel::Instance;
    if (!killedSomething && exit && exit->IsLoadingLevel()) AchievementUnlocked();
}
