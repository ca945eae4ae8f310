/*
 * Runs one frame of physics for the bodies of a level or a minigame, in fixed phases: drop old
 * object contacts, move bodies, sort them by height, test them against the terrain, then against
 * each other, then close the step. In a level, bodies also change between an enabled and a
 * sleeping list by their distance from the Zezo, which moves before the others. The phases share
 * the enabled list and the enabledThisFrame flag, which keeps a newly enabled body's contacts
 * through the next step. Later phases read what earlier ones left on the bodies, so the order
 * matters.
 */
#include "framework/camera/screen_manager.h"
#include "framework/debug/profiler.h"
#include "framework/world/game_world_manager.h"
#include "level/zezo/logic_zezo.h"
#include "menus/menu_manager.h"
#include "terrain/physics/physics_character.h"
#include "terrain/physics/physics_manager.h"
#include "terrain/physics/swept_box.h"

namespace {

/// False while the body waits for its piece to be read.
bool HasKnownSurroundings(const JX_Physics& body) {
    return body.IsOnReadedTerrain() || body.IsNotOnTerrain();
}

/// A handler may have disabled or destroyed a body in the middle of its own turn.
bool IsInPlay(const JX_Physics& body) {
    return body.IsEnabled() && !body.IsDestroyed();
}

bool Overlap(const JX_Physics& a, const JX_Physics& b) {
    return a.quad.Overlaps(b.quad, 0, 0, a.GetPosition(), b.GetPosition());
}

// Null when there is no Zezo. The level step then moves no body first and leaves none out later.
Ref<JX_Physics> ZezoBody() {
    const Ref<JX_LogicZezo> zezo = JX_GameWorldManager::Instance->GetZezo();
    return zezo ? zezo->GetZezoPhysics() : nullptr;
}

}  // namespace

void JX_PhysicsManager::UpdatePhysics() {
    // Compacting comes before the state is checked, so it also happens in menus and on skipped
    // steps.
    for (BodyList* list : BodyLists()) list->Compact();

    const bool isLevel = JX_MenuManager::Instance->IsPlayingGameState();
    const bool isMinigame = JX_MenuManager::Instance->GetGameState() == GameState::Minigame;
    // A long frame skips the step, though a device that is always slow gets its physics in the end.
    if ((isLevel || isMinigame) && stepFrames.Counts(engine::DeltaTime())) {
        if (isLevel) {
            StepLevel();
        } else {
            StepMinigame();
        }
    }
    // Starts again from zero on each call, even when the step was skipped.
    numberOfYellowIterationsThisFrame = 0;
}

void JX_PhysicsManager::StepLevel() {
    const Ref<JX_Profiler> profiler = debuggingPhysics ? JX_Profiler::Instance : nullptr;
    // Runs the phase directly when there is no profiler. Sections nest, so each must end before
    // the one around it does, and a lambda run in between guarantees that.
    const auto section = [&](std::string_view name, auto run) {
        if (profiler) profiler->StartSection(name);
        run();
        if (profiler) profiler->EndSection(name);
    };
    // Fetched once, so that the body moved first is the same one that MoveBodiesExcept leaves out;
    // otherwise a body could move twice in a step.
    const Ref<JX_Physics> zezo = ZezoBody();

    section("PMU", [&] {
        section("PMU - ResetAllCollisionsWithObjects", [&] { ResetAllCollisionsWithObjects(); });
        section("PMU - UpdateSleepingObjects", [&] {
            UpdateSleepingObjects();
            UpdateDisabledObjects();
        });
        // The Zezo moves first, since the piece that it reaches decides which pieces are read.
        section("PMU - UpdateZezo", [&] {
            if (zezo && zezo->CanMove()) DoNextMovement(*zezo);
        });
        section("PMU - UpdateDynamicTerrainLoading", [&] { UpdateDynamicTerrainLoading(); });
        section("PMU - Move and Calculate Terrain", [&] { MoveBodiesExcept(zezo); });
        // The heights are final only after all the moves, and both collision phases below walk the
        // list in this order.
        section("PMU - Sort", [&] { enabledPhysicsObjects.SortByHeight(); });
        section("PMU - CheckCollisionsWithTerrain", [&] { CheckCollisionsWithTerrain(); });
        section("PMU - Object Collisions", [&] { CheckPhysicsObjectsCollisionsAndResolve(); });
        section("PMU - Update Control Vars", [&] { UpdateControlVars(); });
        JX_ScreenManager::Instance->UpdateCurrentScreen();
    });
}

// Lacks the level's sleeping, disabled-body and terrain-loading phases, and treats no body as
// special.
void JX_PhysicsManager::StepMinigame() {
    ResetAllCollisionsWithObjects();
    MoveBodiesExcept(nullptr);
    enabledPhysicsObjects.SortByHeight();
    CheckCollisionsWithTerrain();
    CheckPhysicsObjectsCollisionsAndResolve();
    UpdateControlVars();
}

void JX_PhysicsManager::ResetAllCollisionsWithObjects() {
    enabledPhysicsObjects.ForEach([](JX_Physics& body) {
        // A body enabled since the last step keeps the contacts that
        // CheckCollisionsForNewEnabledObject gave it; clearing them here would lose them before
        // they are used.
        if (!body.enabledThisFrame) body.collisionInfo.ResetCollisionsWithObjects();
    });
}

// A body sleeps when it is far from the Zezo or stands on a piece not yet read. The distance must
// be below physicsUpdateRadium: at exactly that distance the body counts as far. With
// disableAutoSleeping set it is never put to sleep here, and is woken if asleep.
void JX_PhysicsManager::UpdateSleepingObjects() {
    const Vec3 zezoPosition = JX_GameWorldManager::Instance->GetZezoPosition();
    const auto isNear = [&](const JX_Physics& body) {
        return glm::distance(body.GetPosition(), zezoPosition) < physicsUpdateRadium;
    };
    enabledPhysicsObjects.ForEach([&](JX_Physics& body) {
        if (body.disableAutoSleeping || (isNear(body) && !body.IsOnNotReadedTerrain())) return;
        enabledPhysicsObjects.Remove(&body);
        sleepingPhysicsObjects.Add(&body);
    });
    sleepingPhysicsObjects.ForEach([&](JX_Physics& body) {
        if (body.IsNotOnTerrain()) body.UpdateOutSideTerrainStatus();
        if (!body.disableAutoSleeping && !isNear(body)) return;
        // Found again before the body rejoins the enabled list, so that the phases after this one
        // work with an up-to-date piece.
        body.CalculateCurrentTerrain();
        sleepingPhysicsObjects.Remove(&body);
        enabledPhysicsObjects.Add(&body);
    });
}

void JX_PhysicsManager::UpdateDisabledObjects() {
    disabledPhysicsObjects.ForEach([this](JX_Physics& body) {
        body.UpdateRedCounter();
        if (canUpdateBrownStuff) body.UpdateBrownStuff();
        body.ForceUnAttachAllParticles();
    });
}

void JX_PhysicsManager::MoveBodiesExcept(Ref<JX_Physics> excepted) {
    enabledPhysicsObjects.ForEach([&](JX_Physics& body) {
        if (body.CanMove() && excepted.Get() != &body && HasKnownSurroundings(body)) DoNextMovement(body);
    });
}

void JX_PhysicsManager::DoNextMovement(JX_Physics& body) const {
    body.UpdateBounceStuff();
    // Not implied by HasKnownSurroundings: JX_PhysicsMovable also looks at the last step's piece,
    // so at a seam a body can be on read and unread terrain at once. The Zezo arrives here without
    // that test at all.
    if (!body.IsOnNotReadedTerrain()) body.Move();
    if (body.HasMovedThisStep()) body.CalculateCurrentTerrain();
    body.UpdateOutSideTerrainStatus();
    if (canUpdateBrownStuff) body.UpdateBrownStuff();
    body.UpdatePushingStuff();
    body.UpdateIceStuff();
}

void JX_PhysicsManager::CheckCollisionsWithTerrain() {
    enabledPhysicsObjects.ForEach([](JX_Physics& body) {
        if (HasKnownSurroundings(body) && !body.ignoreTerrainCollisions) {
            body.CheckCollisionsWithTerrain();
        } else {
            // Clears the contacts instead of leaving those of an earlier step in force.
            body.ResetAllCollisionsWithTerrain();
        }
    });
}

void JX_PhysicsManager::CheckPhysicsObjectsCollisionsAndResolve() {
    enabledPhysicsObjects.ForEach([this](JX_Physics& body) {
        if (body.IsTrigger()) {
            NotifyOverlaps(body);
        } else if (body.HasToCheckCollisions() && !body.enabledThisFrame) {
            FindContacts(body);
        }
        // Cleared at the body's own turn, so bodies earlier in the list skip the newcomer in this
        // pass while later ones may already meet it.
        body.enabledThisFrame = false;
    });
}

// Reports an overlap again in each step that it lasts. Other triggers are left out by CanMeet,
// which refuses a trigger as its second body.
void JX_PhysicsManager::NotifyOverlaps(JX_Physics& trigger) {
    enabledPhysicsObjects.ForEach([&](JX_Physics& other) {
        if (Overlap(trigger, other) && CanMeet(trigger, other)) trigger.NotifyOverlaping(&other);
    });
}

void JX_PhysicsManager::FindContacts(JX_Physics& body) {
    SweptBox box(body);
    enabledPhysicsObjects.ForEach([&](JX_Physics& other) {
        // Few pairs touch, so the geometry is asked before the table.
        const std::optional<Direction> side = box.FindContact(SweptBox(other), objectCollisionMargin);
        if (!side || other.enabledThisFrame || !CanMeet(body, other)) return;
        // A pair that the other body found first is already on this one's record.
        if (body.HasCollidedWithObject(&other)) return;
        // The flag belongs to the body on top. If this body's contact is its floor, its own flag
        // counts; if it is its roof, the other body is on top and the other's flag counts.
        if (side == Direction::Floor && body.disableCollisionsFromFloor) return;
        if (side == Direction::Roof && other.disableCollisionsFromFloor) return;
        body.AddCollisionWithObject(*side, &other);
        // The contact's handlers may have moved the body, so the remaining pairs are tested from
        // its new state.
        box = SweptBox(body);
    });
}

// The arguments are not interchangeable: a trigger may come first but not second. The table in
// CanCollide is asked last, after the cheaper refusals.
bool JX_PhysicsManager::CanMeet(const JX_Physics& body, const JX_Physics& other) {
    return &body != &other && !other.IsTrigger() && IsInPlay(body) && IsInPlay(other) && CanCollide(body, other);
}

// Uses plain overlap, not a sweep, and picks a side by x alone. A newcomer at x 2 overlapping a
// body at x 5 has it on its right, so that body records a contact on its left; equal x counts as
// right too. The body must not be null.
void JX_PhysicsManager::CheckCollisionsForNewEnabledObject(Ref<JX_Physics> body) {
    JX_Physics& newcomer = *body;
    enabledPhysicsObjects.ForEach([&](JX_Physics& other) {
        if (newcomer.IsTrigger() || !Overlap(newcomer, other) || !CanMeet(newcomer, other)) return;
        const Direction side = newcomer.GetPosition().x <= other.GetPosition().x ? Direction::Right : Direction::Left;
        other.AddCollisionWithObject(Opposite(side), body);
    });
    newcomer.enabledThisFrame = true;
}

void JX_PhysicsManager::UpdateControlVars() {
    enabledPhysicsObjects.ForEach([](JX_Physics& body) {
        if (HasKnownSurroundings(body)) body.UpdateControlVars();
    });
}
