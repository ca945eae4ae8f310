/*
 * Supplies a sorting game with foods and a bonus. CreateFoods makes the pools and the one bonus
 * object, and has to run before Reset, which works out the number of kinds in play from the pools.
 * GenerateOneAliment returns a food's name for a menu and puts that food on mSpawnList;
 * UpdateManager then works through the list frame by frame. Whether a food is drawn decides its
 * treatment: a hidden one is parked until its launch, a drawn one is in the scene.
 */
#include "minigames/vaccumore/minigame_vaccumore_object_manager.h"

#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "minigames/shared/list_utils.h"
#include "minigames/vaccumore/logic_aliment_vaccumore.h"
#include "minigames/vaccumore/logic_player_vaccumore.h"
#include "terrain/physics/physics_movable.h"

namespace {

constexpr Vec3 kParkingPlace{600, 0, -6.8f};
constexpr int kFoodsPerKind = 4;
constexpr int kKindsAtFirst = 4;
constexpr float kFoodFallsOutY = -190;
constexpr float kFoodReturnsY = 200;
constexpr float kBonusFallsOutY = -200;
constexpr float kBonusSpread = 140;  // units

}  // namespace

void JX_MinigameVaccumoreObjectManager::Describe(engine::Schema<JX_MinigameVaccumoreObjectManager>& schema) {
    using Self = JX_MinigameVaccumoreObjectManager;
    schema.Extends<JX_Logic>()
        .Required("mAlimentos", &Self::mAlimentos)
        .Required("mBonus", &Self::mBonus)
        .Field("launchPoints", &Self::launchPoints)
        .Field("mRespawnBonus", &Self::mRespawnBonus);
}

void JX_MinigameVaccumoreObjectManager::CreateFoods(std::vector<Ref<JX_LogicPlayerVaccumore>> vaccumores) {
    diners = std::move(vaccumores);
    for (const engine::Template& kind : mAlimentos) larders.push_back({kind});
    for (int i = 0; i < kFoodsPerKind; ++i) {
        for (Larder& larder : larders) AddFood(larder);
    }
    bonus = JX_GameWorldManager::Instance->CreateGameObject(mBonus, kParkingPlace)->GetComponent<Morsel>();
}

void JX_MinigameVaccumoreObjectManager::Reset() {
    JX_Logic::Reset();
    mTimer = mTimerBonus = 0;
    mRespawnTop = true;
    // Matches no index, so the first launch may use any of the points.
    lastLaunchPoint = -1;
    kindsInPlay = std::min(kKindsAtFirst, static_cast<int>(larders.size()));
    mSpawnList.clear();
    // Comes last, because GenerateOneAliment draws within kindsInPlay and adds to mSpawnList, and
    // both must be fresh before a menu is written.
    for (const auto diner : diners) diner->FillVaccumoreMenu(true);
}

void JX_MinigameVaccumoreObjectManager::InitializeValues(float timerSpawnAliments, float timerSpawnBonusMin,
                                                         float timerSpawnBonusVariation) {
    TimerSpawnAliments = timerSpawnAliments;
    TimerSpawnBonusMin = timerSpawnBonusMin;
    TimerSpawnBonusVariation = timerSpawnBonusVariation;
    DrawBonusWait();
}

// With six kinds the count goes 4, 5, 6 and then stays at 6, so it cannot lead past the pools. The
// order of mAlimentos decides which kinds join late.
void JX_MinigameVaccumoreObjectManager::IncreaseDifferentMenuElements() {
    kindsInPlay = std::min(kindsInPlay + 1, static_cast<int>(larders.size()));
}

std::string JX_MinigameVaccumoreObjectManager::GenerateOneAliment() {
    const auto food = GetFirstUnusedAliment(larders[engine::RandomInt(0, kindsInPlay)]);
    mSpawnList.push_back(food);
    ListUtils::Shuffle(mSpawnList);
    return food->alimentoName;
}

Ref<JX_LogicAlimentVaccumore> JX_MinigameVaccumoreObjectManager::AddFood(Larder& larder) {
    const auto food =
        JX_GameWorldManager::Instance->CreateGameObject(larder.kind, kParkingPlace, engine::Euler(0, 180, 0));
    return larder.foods.emplace_back(food->GetComponent<JX_LogicAlimentVaccumore>());
}

Ref<JX_LogicAlimentVaccumore> JX_MinigameVaccumoreObjectManager::GetFirstUnusedAliment(Larder& larder) {
    const auto unused = std::ranges::find_if(larder.foods, [](auto food) { return !food->IsDrawn(); });
    if (unused != larder.foods.end()) return *unused;
    engine::LogInfo("every {} is in play, so another is made", larder.kind->Name());
    return AddFood(larder);
}

void JX_MinigameVaccumoreObjectManager::UpdateManager() {
    UpdateFoods();
    UpdateBonus();
}

void JX_MinigameVaccumoreObjectManager::UpdateFoods() {
    mTimer += engine::DeltaTime();
    const auto next = std::ranges::find_if(mSpawnList, [](auto food) { return !food->IsDrawn(); });
    // The timer runs on while no food is hidden, so one that hides after a long lull can go out
    // again at once.
    if (mTimer > TimerSpawnAliments && next != mSpawnList.end()) {
        (*next)->Launch(NextLaunchPoint());
        // Shuffled after the launch, since this moves what next points to. The search takes the
        // first hidden food, so a fixed order would favour the front of the list.
        ListUtils::Shuffle(mSpawnList);
        mTimer = 0;
    }
    for (const auto food : mSpawnList) {
        JX_PhysicsMovable& body = food->Body();
        const Vec3 position = body.GetPosition();
        if (!food->IsDrawn()) {
            body.SetPositionWithoutDetectingCollisions(kParkingPlace);
        } else if (mRespawnTop && position.y < kFoodFallsOutY) {
            // A food that sinks below -190 goes back to 200 in the same column. It starts from
            // rest, or its speed would build up from one fall to the next.
            body.SetVelocity({});
            body.SetPositionWithoutDetectingCollisions({position.x, kFoodReturnsY, position.z});
        }
    }
}

void JX_MinigameVaccumoreObjectManager::UpdateBonus() {
    // Counts from the last launch, not from the moment the bonus vanished, so a bonus that stayed
    // long may soon be followed by another.
    mTimerBonus += engine::DeltaTime();
    JX_PhysicsMovable& body = bonus->Body();
    if (bonus->IsDrawn()) {
        if (body.GetPosition().y < kBonusFallsOutY) body.Owner().SendUpwards(msg::ComerAlimento);
    } else if (mTimerBonus > mTimeSpawnBonus) {
        mTimerBonus = 0;
        DrawBonusWait();
        bonus->Launch({engine::RandomValue() * kBonusSpread, mRespawnBonus.y, mRespawnBonus.z});
        // It falls through every draught, until a hand has caught it.
        body.SetIgnoreObjectsCollisions(true);
        body.canActivateTriggers = false;
        PlayFx("Flower_grab2");
    } else {
        body.SetPositionWithoutDetectingCollisions(kParkingPlace);
    }
}

void JX_MinigameVaccumoreObjectManager::DrawBonusWait() {
    mTimeSpawnBonus = TimerSpawnBonusMin + engine::RandomValue() * TimerSpawnBonusVariation;
}

Vec3 JX_MinigameVaccumoreObjectManager::NextLaunchPoint() {
    const int count = static_cast<int>(launchPoints.size());
    int point = engine::RandomInt(0, count);
    // A repeat is moved on by one or two places out of three: after 1, a second 1 becomes 2 or 0.
    // No step is 0 or 3, so the same point does not come twice running.
    if (point == lastLaunchPoint) point = (point + engine::RandomInt(1, count)) % count;
    lastLaunchPoint = point;
    return launchPoints[point];
}
