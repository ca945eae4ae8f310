/*
 * Files contacts between bodies by side and answers questions by following them. A new contact is
 * recorded on both bodies with opposite sides, so a chain of touching bodies can be walked from
 * either end. One search looks along such a chain for something fixed, another for the speed of
 * what lies ahead. Each sets its own flag on the bodies it visits, so that a ring of contacts
 * cannot trap it.
 */
#include "terrain/physics/physics.h"
#include "terrain/physics/physics_manager.h"

void JX_Physics::SetIgnoreObjectsCollisions(bool ignore) {
    // Recalculating visits the known bodies, so it is done only when the setting really changes.
    if (std::exchange(ignoreObjectCollisions, ignore) != ignore) RecalculateCollisionsLayers();
}

void JX_Physics::RecalculateCollisionsLayers() {
    JX_PhysicsManager::Instance->SetIDAndPrecalculateCollisions(this);
}

bool JX_Physics::CanCollisionWith(const JX_Physics& other) const {
    // The setting parts solid bodies only. If either one is a trigger, the layer test below
    // decides.
    if (ignoreObjectCollisions && !IsTrigger() && !other.IsTrigger()) return false;
    return &other != this && std::ranges::count(doNotCollisionWith, other.collisionLayer) == 0;
}

bool JX_Physics::IsCollisionWithObject(Direction side, Ref<JX_Physics> other) const {
    return other && std::ranges::any_of(collisionInfo.GetCollisionDirection(side).collisionsWithObjects,
                                        [&](const JX_Collision& contact) { return contact.otherObject == other; });
}

bool JX_Physics::HasCollidedWithObject(Ref<JX_Physics> other) const {
    return std::ranges::any_of(std::array{Direction::Floor, Direction::Roof, Direction::Left, Direction::Right},
                               [&](Direction side) { return IsCollisionWithObject(side, other); });
}

void JX_Physics::AddCollisionWithObject(Direction side, Ref<JX_Physics> other) {
    RecordCollisionWithObject(side, other);
    // Both bodies are told, since the other may not find the contact from its side: a body at rest looks for none, and
    // one that is caught up from behind has gone on by a step that a slow screen makes longer than the margin.
    if (other && !other->HasCollidedWithObject(this)) other->RecordCollisionWithObject(Opposite(side), this);
}

// Leaves the other body alone, which keeps AddCollisionWithObject from bouncing between the two
// without end.
void JX_Physics::RecordCollisionWithObject(Direction side, Ref<JX_Physics> other) {
    ApplyColorEffect(collisionInfo.GetCollisionDirection(side).AddCollision(TerrainColor::Object, other));
}

bool JX_Physics::IsConnectedToStatic(Direction side) {
    TerrainColor ignored{};
    return IsConnectedToStatic(side, ignored);
}

bool JX_Physics::IsConnectedToStatic(Direction side, TerrainColor& color) {
    // Marks left by an earlier search would hide bodies from this one. A body that cannot be
    // pushed is static itself, so no search follows.
    if (IsPushable()) JX_PhysicsManager::Instance->UnMarkAllPhysicsObjects();
    return IsConnectedToStaticRec(side, color);
}

bool JX_Physics::IsConnectedToStaticRec(Direction side, TerrainColor& color) {
    // Black stands when the search ends at a body that cannot be pushed or is stuck. Terrain gives
    // its own colour, and white goes with a false result.
    color = TerrainColor::Black;
    if (!IsPushable()) return true;
    marked = true;
    if (IsStickedNotFloor()) return true;

    const JX_CollisionDirection& contacts = collisionInfo.GetCollisionDirection(side);
    if (contacts.collisionWithTerrain.hasCollided) {
        color = contacts.collisionWithTerrain.collisionColor;
        return true;
    }
    for (const JX_Collision& contact : contacts.collisionsWithObjects) {
        const Ref<JX_Physics> next = contact.otherObject;
        if (next && (!next->IsPushable() || !next->marked)) return next->IsConnectedToStaticRec(side, color);
    }
    color = TerrainColor::White;
    return false;
}

float JX_Physics::GetChainSpeedLimit(Direction side) {
    const float sign = SignOf(side);
    std::optional<float> limit;
    // Two bodies enabled on the same spot can each have the other on the same side.
    isInChainSearch = true;
    for (const JX_Collision& contact : collisionInfo.GetCollisionDirection(side).collisionsWithObjects) {
        if (!contact.otherObject || contact.otherObject->isInChainSearch) continue;
        const float branch = contact.otherObject->GetChainSpeedLimit(side);
        if (!limit || (branch < *limit && branch * sign >= 0)) limit = branch;
    }
    isInChainSearch = false;
    // With no usable contact on that side, the body ends the chain and gives its own top speed,
    // signed for the side.
    return limit.value_or(sign * GetCurrentMaxVelocity().x);
}
