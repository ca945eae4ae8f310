/*
 * A nest that sends out mandakkars and kills what touches its top or sides. `Idle` is the hub:
 * contact leads to `Attack`, an elapsed timer with room for more leads to `Spawn`, and both return
 * when their clip ends. Mandakkars stay in one list for good, and spent ones are recycled in
 * place, so an index in that list also fixes where its owner hovers.
 */
#include "enemies/fillior/logic_fillior.h"

#include <algorithm>
#include <array>

#include "enemies/fillior/logic_mandakkar.h"
#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "terrain/physics/physics.h"

using enum LogicState;

namespace {

const std::array<Vec2, 5> kHoveringPoints{{{0, 90}, {-50, 70}, {50, 70}, {80, 40}, {-80, 40}}};  // by slot
constexpr float kHatchDepth = 0.05f;                                                             // behind the nest

}  // namespace

void JX_LogicFillior::Describe(engine::Schema<JX_LogicFillior>& schema) {
    schema.Extends<RootedCreature>()
        .Required("mandakkarPrefab", &JX_LogicFillior::mandakkarPrefab)
        .Field("mandakkarMax", &JX_LogicFillior::mandakkarMax)
        .Field("mandakkarsCreatedPerSpawnMax", &JX_LogicFillior::mandakkarsCreatedPerSpawnMax)
        .Field("timeBetweenSpawn", &JX_LogicFillior::timeBetweenSpawn)
        .Field("positionRandomizerX", &JX_LogicFillior::positionRandomizerX)
        .Field("positionRandomizerY", &JX_LogicFillior::positionRandomizerY)
        .Field("soundIgnoresPosition", &JX_LogicFillior::soundIgnoresPosition)
        .On(msg::LateReset, &JX_LogicFillior::LateReset);
}

void JX_LogicFillior::Initialize() {
    physicsComponent = GetComponent<JX_Physics>();
    RootedCreature::Initialize();
}

void JX_LogicFillior::Reset() {
    // `Die` and `Disactivated` switch the physics off, so a reset has to bring it back.
    physicsComponent->Enable();
    RootedCreature::Reset();
}

void JX_LogicFillior::LateReset() {
    for (const auto mandakkar : mandakkarList) mandakkar->Disable();
    // The reset nest starts with one batch already out, and the loop after it puts them in place
    // instead of letting them fly there.
    SpawnMandakkars();
    for (const auto mandakkar : mandakkarList) mandakkar->ForceReachPosition();
}

LogicState JX_LogicFillior::UpdateState() {
    switch (currentState) {
        case Idle: return isDead ? Die : UpdateIdle();
        case Spawn:
        case Attack:
            if (isDead) return Die;
            // A meal cuts a spawn short, but not another meal: during `Attack` new contacts wait
            // until the clip has ended and `Idle` looks again.
            if (currentState == Spawn && CheckRoofCollision()) return Attack;
            CheckBurning();
            return WhenClipEnds(Idle);
        case Die: return WhenClipEnds(Disactivated);
        default: return currentState;
    }
}

LogicState JX_LogicFillior::UpdateIdle() {
    if (CheckRoofCollision()) return Attack;
    // With the nest full the timer stays run out, so a freed place is filled at the next update.
    // With a wait of 1 second and frames of 0.5, two updates count down and the third returns
    // `Spawn`.
    if (timeBetweenSpawnNow <= 0 && CountMandakkars() < mandakkarMax) return Spawn;
    if (timeBetweenSpawnNow > 0) timeBetweenSpawnNow -= engine::DeltaTime();
    CheckBurning();
    return Idle;
}

void JX_LogicFillior::ChangeState(LogicState state) {
    switch (state) {
        case Idle:
            // Refilled on every return to `Idle`, so a meal delays the next spawn as well.
            timeBetweenSpawnNow = timeBetweenSpawn;
            sprite->SetAnimation("Idle");
            break;
        case Spawn:
            sprite->SetAnimation("Spawn");
            PlayFx("Fillior_spawns");
            SpawnMandakkars();
            break;
        case Attack:
            sprite->SetAnimation("Eat");
            PlayFx("Fillior_eats");
            break;
        case Die:
            physicsComponent->Disable();
            sprite->SetAnimation("Die");
            PlayFx("Fillior_dies", soundIgnoresPosition);
            break;
        case Disactivated:
            sprite->Disable();
            physicsComponent->Disable();
            break;
        default: break;
    }
    JX_Logic::ChangeState(state);
}

bool JX_LogicFillior::CheckRoofCollision() {
    bool hasEaten = false;
    // Contacts from below are not looked at, so what touches the nest there is not eaten.
    for (const Direction side : {Direction::Roof, Direction::Left, Direction::Right}) {
        // A copy, since a victim may withdraw its contacts as it dies.
        const auto contacts = physicsComponent->collisionInfo.GetCollisionDirection(side).collisionsWithObjects;
        for (const JX_Collision& contact : contacts) {
            // A contact without an object is skipped and does not count as a meal.
            if (!contact.otherObject) continue;
            contact.otherObject->Owner().SendUpwards(msg::KillIt, Dying::Normal);
            hasEaten = true;
        }
    }
    return hasEaten;
}

void JX_LogicFillior::CheckBurning() {
    CatchFireAndShowFlames(*physicsComponent);
}

int JX_LogicFillior::CountMandakkars() const {
    return std::ranges::count_if(mandakkarList,
                                 [](auto mandakkar) { return mandakkar->GetCurrentState() != Disactivated; });
}

void JX_LogicFillior::SpawnMandakkars() {
    const Vec3 position = Owner().Position() + Vec3(0, 0, kHatchDepth);
    // The number is fixed before the loop, as each new mandakkar would change the count. With a
    // maximum of 5, 3 alive and 4 per spawn, min(2, 4) gives 2. A result of zero or less spawns
    // nothing.
    for (int left = std::min(mandakkarMax - CountMandakkars(), mandakkarsCreatedPerSpawnMax); left > 0; --left) {
        const size_t slot = ProvideMandakkar(position);
        mandakkarList[slot]->Enable();
        mandakkarList[slot]->SetTargetPositionAfterSpawn(GetMandakkarAfterSpawnPosition(slot, position));
    }
}

size_t JX_LogicFillior::ProvideMandakkar(Vec3 position) {
    auto& world = *JX_GameWorldManager::Instance;
    // Without a spent mandakkar the slot equals the list's size, which is exactly the index that
    // `push_back` fills. An index also stays valid when the list grows and moves its elements.
    const size_t slot = FindEmptyMandakkarSlot();
    if (slot < mandakkarList.size()) {
        world.RecycleGameObject(mandakkarList[slot]->Owner(), position);
    } else {
        mandakkarList.push_back(world.CreateGameObject(mandakkarPrefab, position)->GetComponent<JX_LogicMandakkar>());
    }
    return slot;
}

size_t JX_LogicFillior::FindEmptyMandakkarSlot() const {
    const auto isSpent = [](auto mandakkar) {
        // One just created may still read as `Disactivated`. Without the second test the same
        // spawn loop could hand it out again.
        return mandakkar->GetCurrentState() == Disactivated && !mandakkar->IsRecentCreated();
    };
    return std::ranges::find_if(mandakkarList, isSpent) - mandakkarList.begin();
}

Vec3 JX_LogicFillior::GetMandakkarAfterSpawnPosition(size_t slot, Vec3 nestPosition) const {
    // Slots from 5 on have no point of their own and hover around the nest itself. For slot 1 with
    // a randomizer of 20 and a random value of 0.75, x becomes -50 + 20 * 0.25 = -45.
    Vec2 offset = slot < kHoveringPoints.size() ? kHoveringPoints[slot] : Vec2();
    offset.x += positionRandomizerX * (engine::RandomValue() - 0.5f);
    offset.y += positionRandomizerY * (engine::RandomValue() - 0.5f);
    return nestPosition + Vec3(offset, 0);
}
