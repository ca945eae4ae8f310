/*
 * Keeps the register of bodies and decides which pairs may touch, besides resetting paint and
 * per-level state. A body gets an id when first enabled, and its answers against the listed bodies
 * are stored under a key made from both ids. It then moves between the enabled, sleeping and
 * disabled lists until it is removed. InitializeLevel empties the lists and the stored answers but
 * leaves the ids alone, so answers for bodies that already have one are worked out again on
 * demand.
 */
#include "terrain/physics/physics_manager.h"

#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "terrain/paint/brush_manager.h"
#include "terrain/paint/terrain_painter.h"
#include "terrain/physics/physics.h"

namespace {

constexpr int kMaxKey = 10000;        // ids stay below this
constexpr int kMinReservedId = 1000;  // lower ids are given once, so the earliest bodies keep theirs for the run

// The order of the bodies does not matter: ids 7 and 12 give 7 + 12 * 10000 = 120007 either way.
// With ids below kMaxKey the parts cannot overlap, and the largest key, 99999999, fits an int.
int PairKey(const JX_Physics& a, const JX_Physics& b) {
    return std::min(a.id, b.id) + std::max(a.id, b.id) * kMaxKey;
}

}  // namespace

void JX_PhysicsManager::Describe(engine::Schema<JX_PhysicsManager>& schema) {
    using Self = JX_PhysicsManager;
    schema.Field("gravity", &Self::gravity)
        .Field("initYVelocity", &Self::initYVelocity)
        .Field("whiteFrictionFactor", &Self::whiteFrictionFactor)
        .Field("blueFrictionFactor", &Self::blueFrictionFactor)
        .Field("blackFrictionFactor", &Self::blackFrictionFactor)
        .Field("brownFrictionFactor", &Self::brownFrictionFactor)
        .Field("afterGreenCollisionFrictionFactor", &Self::afterGreenCollisionFrictionFactor)
        .Field("whiteAccelerationFactor", &Self::whiteAccelerationFactor)
        .Field("blueAccelerationFactor", &Self::blueAccelerationFactor)
        .Field("blackAccelerationFactor", &Self::blackAccelerationFactor)
        .Field("brownAccelerationFactor", &Self::brownAccelerationFactor)
        .Field("blueMaxVelocityFactor", &Self::blueMaxVelocityFactor)
        .Field("blackMaxVelocityFactor", &Self::blackMaxVelocityFactor)
        .Field("brownMaxVelocityFactor", &Self::brownMaxVelocityFactor)
        .Field("framesForGrounding", &Self::framesForGrounding)
        .Field("timeToStartFalling", &Self::timeToStartFalling)
        .Field("timeToStartFallingOnIce", &Self::timeToStartFallingOnIce)
        .Field("maxElapsedTimeOutOfTerrain", &Self::maxElapsedTimeOutOfTerrain)
        .Field("maxAngleHeight", &Self::maxAngleHeight)
        .Field("maxTerrainAngle", &Self::maxTerrainAngle)
        .Field("maxSlidingAngleIfNotBorder", &Self::maxSlidingAngleIfNotBorder)
        .Field("nearAnglesUsedToDetectSliding", &Self::nearAnglesUsedToDetectSliding)
        .Field("widthUsedToCalculateAngle", &Self::widthUsedToCalculateAngle)
        .Field("maxTerrainTextureSize", &Self::maxTerrainTextureSize)
        .Field("connectionBorder", &Self::connectionBorder)
        .Field("terrainDistanceMargin", &Self::terrainDistanceMargin)
        .Field("maxPositionCorrectionIfChangedTerrain", &Self::maxPositionCorrectionIfChangedTerrain)
        .Field("minVelocityToBounceY", &Self::minVelocityToBounceY)
        .Field("minTerrainBounceAngle", &Self::minTerrainBounceAngle)
        .Field("maxTerrainBounceAngle", &Self::maxTerrainBounceAngle)
        .Field("minGreenSidesBounceVelocity", &Self::minGreenSidesBounceVelocity)
        .Field("timeToNeglectFrictionAfterCollisionWithGreenSides",
               &Self::timeToNeglectFrictionAfterCollisionWithGreenSides)
        .Field("brownStickedPositionMargin", &Self::brownStickedPositionMargin)
        .Field("timeUntilCanControlAfterUnsticked", &Self::timeUntilCanControlAfterUnsticked)
        .Field("redKillTime", &Self::redKillTime)
        .Field("maxYellowIterationsPerFrame", &Self::maxYellowIterationsPerFrame)
        .Field("pathfindingReduction", &Self::pathfindingReduction)
        .Field("objectCollisionMargin", &Self::objectCollisionMargin)
        .Field("autoPushWhenCantStackForce", &Self::autoPushWhenCantStackForce)
        .Field("physicsUpdateRadium", &Self::physicsUpdateRadium)
        .Field("maximumTimeToUpdatePhysics", &Self::maximumTimeToUpdatePhysics)
        .Field("displacementSpeedScale", &Self::displacementSpeedScale)
        .Field("displacementAmortiguation", &Self::displacementAmortiguation)
        .Field("debuggingPhysics", &Self::debuggingPhysics)
        .Field("mFramesToChangeTime", &Self::mFramesToChangeTime)
        .Field("streamer", &Self::streamer)
        .On(msg::Reset, &Self::Reset)
        .On(msg::LateReset, &Self::LateReset)
        .On(msg::EndLevel, &Self::EndLevel);
}

void JX_PhysicsManager::Initialize() {
    JX_Manager::Initialize();
    streamer.InitTextureReaders();
    // Built here so that it uses the described limit and frame count instead of the defaults in
    // the header.
    stepFrames = LongFrameFilter(maximumTimeToUpdatePhysics, LongFrames::PastLimit, mFramesToChangeTime);
}

void JX_PhysicsManager::InitializeLevel() {
    terrainPainterObjects = engine::FindComponents<JX_TerrainPainter>();
    ClearBodies();
    // Stored answers belong to the bodies of the level before and would otherwise pile up, or be
    // read for a reused id.
    canCollisionDictonary.clear();
    pfModule.InitializeLevel();
    stroke.Break();
    InitializeTerrains();
    currentAccelerationModifierId = 0;
    // Lets the path checks below return at once in a level whose brushes have no yellow.
    electricityCanBeCut = JX_BrushManager::Instance->HasBrushColor(TerrainColor::Yellow);
}

void JX_PhysicsManager::OnUpdate() {
    if (!canStartUpdating) return;
    stroke.NextFrame();
    // Moves the flag on by one frame. A deletion is thus reported through the whole of the next
    // frame, whatever the order in which others ask, and then forgotten.
    hasDeletedAllPaintingsLastFrame = std::exchange(hasDeletedAllPaintingsThisFrame, false);
}

void JX_PhysicsManager::ReturnToLastCheckPoint() {
    // Permanent paint goes as well here.
    DeleteAllPaintingObjects(true);
    stroke.Break();
    LoadTerrainAround(JX_GameWorldManager::Instance->GetCurrentCheckPointRespawnPosition());
}

void JX_PhysicsManager::Reset() {
    stroke.Reset();
    // Both flags are cleared, so a deletion just before the reset is not reported after it.
    hasDeletedAllPaintingsThisFrame = hasDeletedAllPaintingsLastFrame = false;
    numberOfYellowIterationsThisFrame = 0;
    canUpdateBrownStuff = true;
    // Takes up the tuned limit again without rebuilding the filter.
    stepFrames.SetLimit(maximumTimeToUpdatePhysics);
}

void JX_PhysicsManager::LateReset() {
    UpdateSleepingObjects();
    streamer.InitFrameRateVars();
}

void JX_PhysicsManager::ClearBodies() {
    for (BodyList* list : BodyLists()) list->Clear();
}

void JX_PhysicsManager::AddPhysicsObject(Ref<JX_Physics> body) {
    // A sleeping body stays asleep, and enabling it again must not put it in two lists.
    if (sleepingPhysicsObjects.Contains(body)) return;
    disabledPhysicsObjects.Remove(body);
    enabledPhysicsObjects.Add(body);
}

void JX_PhysicsManager::EnablePhysicsObject(Ref<JX_Physics> body) {
    // The id comes before the listing, because the pair answers are stored under it. A body
    // enabled again keeps its id and its earlier answers.
    if (body->id == JX_Physics::kNoId) SetIDAndPrecalculateCollisions(body);
    AddPhysicsObject(body);
}

void JX_PhysicsManager::DisablePhysicsObject(Ref<JX_Physics> body) {
    enabledPhysicsObjects.Remove(body);
    sleepingPhysicsObjects.Remove(body);
    // The body remains known while disabled, so changes to pair rules and the clearing of contacts
    // still reach it.
    disabledPhysicsObjects.Add(body);
}

void JX_PhysicsManager::RemovePhysicsObjectFromManager(Ref<JX_Physics> body) {
    for (BodyList* list : BodyLists()) list->Remove(body);
}

bool JX_PhysicsManager::IsSleeping(Ref<JX_Physics> body) const {
    // The list alone is not enough: a body that is itself disabled does not count as sleeping.
    return body->IsEnabled() && sleepingPhysicsObjects.Contains(body);
}

void JX_PhysicsManager::SetIDAndPrecalculateCollisions(Ref<JX_Physics> body) {
    if (body->id == JX_Physics::kNoId) body->id = GetNextID();
    for (const BodyList* list : BodyLists()) {
        list->ForEach([&](const JX_Physics& other) {
            // Overwrites what was stored, which is how a changed collision setting takes effect
            // and how a reused id sheds the answers of its former owner. A listed body also meets
            // itself here and gets false, since CanCollisionWith refuses the body itself.
            canCollisionDictonary[PairKey(*body, other)] = CanCollisionPrecalculate(*body, other);
        });
    }
}

int JX_PhysicsManager::GetNextID() {
    // After 9999 comes 1000, so ids from 1 to 999 are not handed out a second time.
    if (++currentID >= kMaxKey) currentID = kMinReservedId;
    return currentID;
}

bool JX_PhysicsManager::CanCollisionPrecalculate(const JX_Physics& a, const JX_Physics& b) {
    // Both are asked, because one body may exclude the other's layer without being excluded in
    // return.
    return a.CanCollisionWith(b) && b.CanCollisionWith(a);
}

bool JX_PhysicsManager::CanCollide(const JX_Physics& a, const JX_Physics& b) {
    // Bodies pooled before the level was initialised have ids, but no entries.
    const auto [entry, isMissing] = canCollisionDictonary.try_emplace(PairKey(a, b));
    if (isMissing) entry->second = CanCollisionPrecalculate(a, b);
    // A missing entry has been filled in by now, so the next question about this pair is a plain
    // lookup.
    return entry->second;
}

void JX_PhysicsManager::RemoveCollisionsWithThisObjectFromOtherObjects(Ref<JX_Physics> body) {
    // Sleeping and disabled bodies are included, or they would come back still holding a contact
    // with this one.
    for (const BodyList* list : BodyLists()) {
        list->ForEach([&](JX_Physics& other) { other.collisionInfo.ResetCollisionsWithObject(body); });
    }
}

void JX_PhysicsManager::UnMarkAllPhysicsObjects() {
    // Only enabled bodies are cleared, so marks on sleeping or disabled ones stay.
    enabledPhysicsObjects.ForEach([](JX_Physics& body) { body.marked = false; });
}

void JX_PhysicsManager::DeleteAllPaintingObjects(bool deletePermanentPaintings) {
    for (const Ref<JX_TerrainPainter> painter : terrainPainterObjects) {
        // A painter may have gone since the level began, hence the test for an empty reference.
        if (painter && (deletePermanentPaintings || !painter->IsPermanentPainting())) painter->DeletePaintings();
    }
    JX_BrushManager::Instance->ResetBrushZ();
    JX_BrushManager::Instance->RefillPainting();
    // Set even when permanent paint was spared, so the report does not prove that no paint is
    // left.
    hasDeletedAllPaintingsThisFrame = true;
}

void JX_PhysicsManager::CheckIfElectricityPathHasBeenCut(const JX_Quad& electricityRemoved) {
    if (electricityCanBeCut) pfModule.CheckIfElectricityPathHasBeenCut(electricityRemoved);
}

void JX_PhysicsManager::CheckIfElectricityPathHasBeenCutOutside(const JX_Quad& electricityRemoved) {
    if (electricityCanBeCut) pfModule.CheckIfElectricityPathHasBeenCutOutside(electricityRemoved);
}
