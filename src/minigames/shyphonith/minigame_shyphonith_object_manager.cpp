/*
 * Keeps three pools of elements that are made once and reused, and throws from them on a timer.
 * UpdateManager, called during play, picks a free element and launches it, while two more timers
 * change the flights' time factor and the interval between throws. Those changes go into the
 * manager's own settings, so InitializeValues has to be called before a new game to restore them.
 * Whether an element is free is read from its state alone.
 */
#include "minigames/shyphonith/minigame_shyphonith_object_manager.h"

#include "minigames/mini_game_controller.h"
#include "minigames/shared/period.h"
#include "minigames/shyphonith/logic_elements_shyphonith.h"

namespace {

constexpr std::size_t kBoxCount = 30;
constexpr std::size_t kBonusCount = 4;
constexpr std::size_t kBombCount = 2;
constexpr float kGravity = 9.8f;
// The interval between throws keeps shrinking, but not below this: any shorter and there would be a throw every
// frame, so that the game would be harder the faster the display draws.
constexpr float kShortestLaunchInterval = 0.1f;  // seconds

}  // namespace

void JX_MinigameShyphonithObjectManager::Describe(engine::Schema<JX_MinigameShyphonithObjectManager>& schema) {
    using Self = JX_MinigameShyphonithObjectManager;
    schema.Extends<JX_Logic>()
        .Required("mBox", &Self::mBox)
        .Required("mBonus", &Self::mBonus)
        .Required("mBomba", &Self::mBomba)
        .Field("mRespawnPosition", &Self::mRespawnPosition);
}

void JX_MinigameShyphonithObjectManager::CreateElements() {
    const auto fill = [&](Pool& pool, const engine::Template& kind, std::size_t count) {
        // Counting up to the target makes a repeated call harmless: a full pool gets no more
        // copies.
        while (pool.size() < count) {
            const auto copy = engine::Instantiate(kind, mRespawnPosition, engine::Euler(0, 180, 0));
            pool.push_back(copy->GetComponent<JX_LogicElementsShyphonith>());
        }
    };
    fill(mTargetsList, mBox, kBoxCount);
    fill(mBonusList, mBonus, kBonusCount);
    fill(mBombsList, mBomba, kBombCount);
}

void JX_MinigameShyphonithObjectManager::Reset() {
    JX_Logic::Reset();
    // Puts the elements into Disactivated, the one state from which DrawElement takes them.
    HideAllObjects();
    mTimerRespawnObject = mTimerChangeVelocity = mTimerRespawnChange = 0;
}

void JX_MinigameShyphonithObjectManager::HideAllObjects() {
    for (const Pool* pool : {&mTargetsList, &mBonusList, &mBombsList}) {
        for (const auto element : *pool) element->DisablePhysics();
    }
}

void JX_MinigameShyphonithObjectManager::UpdateManager() {
    mTimerRespawnObject += engine::DeltaTime();
    // The timer restarts only after a throw. If the draw yields nothing, the next frame draws
    // again instead of waiting out another interval.
    if (const auto element = mTimerRespawnObject > settings.TiempoRespawnObjects ? DrawElement() : nullptr) {
        const float speed = settings.MinimaVelocidad + engine::RandomValue() * settings.MaximaVariacionVelocidad;
        const float angle = settings.MinimoAngulo + engine::RandomValue() * settings.MaximaVariacionAngulo;
        element->EnablePhysics(mRespawnPosition, speed, angle, kGravity, settings.FactorTiempoVelocidadCaidaLibre);
        mTimerRespawnObject = 0;
    }
    if (PeriodHasPassed(mTimerChangeVelocity, settings.TimerCambioVelocidad)) {
        // The factor is handed over at launch, so elements already in the air keep their old one.
        settings.FactorTiempoVelocidadCaidaLibre += settings.FactorCambioVelocidad;
    }
    if (PeriodHasPassed(mTimerRespawnChange, settings.TiempoCambioRespawn)) {
        // MinimoTiempoRespawn caps the interval from above. Starting at 2 with a change of 0.5 and
        // a cap of 1, the interval becomes 1, then 0.5, and then stays at the floor of 0.1.
        settings.TiempoRespawnObjects = std::max(
            kShortestLaunchInterval,
            std::min(settings.MinimoTiempoRespawn, settings.TiempoRespawnObjects - settings.FactorCambioRespawn));
    }
}

Ref<JX_LogicElementsShyphonith> JX_MinigameShyphonithObjectManager::DrawElement() const {
    const float draw = engine::RandomValue();
    // The thresholds have to rise, as a kind's chance is the gap below its own. With 0.7, 0.9 and
    // 1, a draw of 0.8 picks a bonus, which has a chance of 0.2. A draw at or above the last
    // threshold picks nothing.
    const Pool* pool = draw < settings.RangoProbabilidadTarget  ? &mTargetsList
                       : draw < settings.RangoProbabilidadBonus ? &mBonusList
                       : draw < settings.RangoProbabilidadBomb  ? &mBombsList
                                                                : nullptr;
    if (!pool) return nullptr;
    const auto idle =
        std::ranges::find(*pool, LogicState::Disactivated, [](auto each) { return each->GetCurrentState(); });
    // With the whole pool in use there is no throw, and no other kind takes its place.
    return idle == pool->end() ? nullptr : *idle;
}

void JX_MinigameShyphonithObjectManager::CrashEmAll() {
    // A box caught by a bomb pays for its own crash, and once more for the catch.
    int caught = 0;
    for (const auto box : mTargetsList) {
        // Crash does not look at whether a box is flying, so one waiting in the pool could score
        // without this test.
        if (!box->IsDrawn()) continue;
        box->Crash(false, true);
        ++caught;
    }
    for (const Pool* pool : {&mBonusList, &mBombsList}) {
        // Elements waiting in their pools are marked as crashed too, which does no harm because
        // EnablePhysics clears the mark.
        for (const auto element : *pool) element->Crash(false, false);
    }
    // Three boxes in the air make three calls of 50 points and then this one of 150.
    JX_MiniGameController::Instance->SetPuntuation(caught * JX_LogicBoxShyphonith::kPoints);
}
