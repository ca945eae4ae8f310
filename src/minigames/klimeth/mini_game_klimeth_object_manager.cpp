/*
 * Makes one box for each column that fits the floor and then reuses these boxes: a drop picks one
 * in the Disactivated state and starts it with Empieza. UpdateManager runs two timers, one for the
 * next drop and one that shortens the interval between drops. InitializeValues has to come before
 * Reset, which takes the starting interval from it.
 */
#include "minigames/klimeth/mini_game_klimeth_object_manager.h"

#include "framework/world/game_world_manager.h"
#include "minigames/klimeth/logic_klimeth_box.h"
#include "terrain/physics/physics.h"

namespace {

constexpr float kFloorWidth = 480;
constexpr float kColumnGap = 1;
constexpr float kShortestInterval = 0.4f;  // seconds

constexpr std::array kColors{TerrainColor::Blue, TerrainColor::Green,  TerrainColor::Brown,
                             TerrainColor::Red,  TerrainColor::Yellow, TerrainColor::Black};

TerrainColor GenerateRandomColor() {
    return kColors[engine::RandomInt(0, kColors.size())];
}

TerrainColor GenerateRandomNonBlackColor() {
    // The upper bound is exclusive, so one less leaves out the last colour; Black must stay last
    // in kColors.
    return kColors[engine::RandomInt(0, kColors.size() - 1)];
}

Vec3 DropPosition(float x) {
    return {x, 200, -6};
}

}  // namespace

void JX_MiniGameKlimethObjectManager::Describe(engine::Schema<JX_MiniGameKlimethObjectManager>& schema) {
    schema.Extends<JX_Logic>().Required("mBallon", &JX_MiniGameKlimethObjectManager::mBallon);
}

void JX_MiniGameKlimethObjectManager::InitializeValues(float timerSpawn, float timerChangeSpawn,
                                                       float timerSpawnVariation) {
    TimerSpawnInitial = timerSpawn;
    TimerChangeSpawn = timerChangeSpawn;
    TimerSpawnVariation = timerSpawnVariation;
}

void JX_MiniGameKlimethObjectManager::Initialize() {
    // A second call would create another box for each column.
    if (IsInitialized()) return;
    JX_Logic::Initialize();

    const float width = mBallon->GetComponentInChildren<JX_Physics>()->physicsWidth;
    const float fitting = kFloorWidth / (width + kColumnGap);
    const int count = static_cast<int>(fitting);
    // Centre of the first column, with the leftover space shared between the two sides. At width
    // 63, fitting is 7.5 and count is 7, so firstX is (63 - 480 + 31.5) / 2 = -192.75 and the last
    // column stands at 191.25.
    const float firstX = (width - kFloorWidth + width * (fitting - count)) / 2;
    for (int i = 0; i < count; ++i) {
        const float x = firstX + i * (width + kColumnGap);
        const Ref<Object> box = JX_GameWorldManager::Instance->CreateGameObject(mBallon, DropPosition(x));
        mObjectList.push_back({box->GetComponent<JX_LogicKlimethBox>(), x});
    }
}

void JX_MiniGameKlimethObjectManager::Reset() {
    JX_Logic::Reset();
    TimerSpawn = TimerSpawnInitial;
    mTimer = mTimerChangeSpawn = 0;
    FinishAllBoxes();
}

void JX_MiniGameKlimethObjectManager::UpdateManager() {
    mTimer += engine::DeltaTime();
    if (mTimer > TimerSpawn) {
        // Restarts even when no box is free, so that drop is lost and the next try comes a full
        // interval later.
        mTimer = 0;
        if (const auto* column = FindFreeColumn(engine::RandomInt(0, static_cast<int>(mObjectList.size())))) {
            column->mBox->Empieza(DropPosition(column->mRespawnPositionX), GenerateRandomColor(), /*forceFall=*/false);
        }
    }

    mTimerChangeSpawn += engine::DeltaTime();
    if (mTimerChangeSpawn > TimerChangeSpawn) {
        mTimerChangeSpawn = 0;
        // Stops at the shortest interval: 0.5 less 0.2 gives 0.4, not 0.3.
        TimerSpawn = std::max(kShortestInterval, TimerSpawn - TimerSpawnVariation);
    }
}

void JX_MiniGameKlimethObjectManager::ForceSpawnBox(float x) {
    // Borrows a free box whatever its column; x replaces the column's own position for this drop
    // only.
    if (const auto* column = FindFreeColumn(0)) {
        column->mBox->Empieza(DropPosition(x), GenerateRandomNonBlackColor(), /*forceFall=*/true);
    }
}

void JX_MiniGameKlimethObjectManager::FinishAllBoxes() {
    for (const TScreenRegion& column : mObjectList) column.mBox->Finish();
}

auto JX_MiniGameKlimethObjectManager::FindFreeColumn(int first) const -> const TScreenRegion* {
    for (std::size_t tried = 0; tried < mObjectList.size(); ++tried) {
        // With 8 columns and first at 6, the order is 6, 7, 0 and so on up to 5.
        const TScreenRegion& column = mObjectList[(first + tried) % mObjectList.size()];
        if (column.mBox->GetCurrentState() == LogicState::Disactivated) return &column;
    }
    return nullptr;
}
