/*
 * Records what a body touches on each of its four sides and answers questions about it. A side
 * holds one terrain contact, which the newest replaces, and a list of contacts with other bodies,
 * which grows. Contacts stay until a reset drops them, by side, by body or altogether.
 */
#include "terrain/physics/collisions_info.h"

#include <algorithm>
#include <array>
#include <utility>

bool JX_CollisionDirection::HasCollided() const {
    // Terrain contact in White does not count here, even though its hasCollided is set.
    return !collisionsWithObjects.empty() ||
           (collisionWithTerrain.hasCollided && collisionWithTerrain.collisionColor != TerrainColor::White);
}

JX_Collision JX_CollisionDirection::AddCollision(TerrainColor collisionColor, Ref<JX_Physics> otherObject, float paramF,
                                                 int paramI) {
    const JX_Collision collision{true, collisionColor, otherObject, direction, paramF, paramI};
    // The colour alone decides where the contact goes: Object adds to the list, and anything else
    // overwrites the side's terrain contact.
    if (collisionColor == TerrainColor::Object) {
        collisionsWithObjects.push_back(collision);
    } else {
        collisionWithTerrain = collision;
    }
    return collision;
}

const JX_CollisionDirection& JX_CollisionsInfo::GetCollisionDirection(Direction side) const {
    if (IsWall(side)) return side == Direction::Left ? Left : Right;
    return side == Direction::Floor ? Floor : Roof;
}

JX_CollisionDirection& JX_CollisionsInfo::GetCollisionDirection(Direction side) {
    // Casting const away is allowed because this overload runs only on a non-const object, to
    // which the side belongs.
    return const_cast<JX_CollisionDirection&>(std::as_const(*this).GetCollisionDirection(side));
}

bool JX_CollisionsInfo::HasAnyCollision() const {
    // The array holds pointers, so the sides and their lists are not copied.
    return std::ranges::any_of(std::array{&Floor, &Roof, &Left, &Right}, &JX_CollisionDirection::HasCollided);
}

bool JX_CollisionsInfo::HasCollisionsWithObjects() const {
    return std::ranges::any_of(std::array{&Floor, &Roof, &Left, &Right},
                               [](const auto* side) { return !side->collisionsWithObjects.empty(); });
}

void JX_CollisionsInfo::ResetCollisionsWithObjects() {
    for (auto* side : {&Floor, &Roof, &Left, &Right}) side->collisionsWithObjects.clear();
}

void JX_CollisionsInfo::ResetCollisionsWithObject(Ref<JX_Physics> other) {
    for (auto* side : {&Floor, &Roof, &Left, &Right}) {
        // One body may be listed on several sides, so each of them is searched.
        std::erase_if(side->collisionsWithObjects,
                      [&](const JX_Collision& contact) { return contact.otherObject == other; });
    }
}

void JX_CollisionsInfo::ResetCollisionsWithTerrain(Direction side) {
    // Only the flag is lowered; the colour and place of the last contact remain in the record.
    GetCollisionDirection(side).collisionWithTerrain.hasCollided = false;
}

void JX_CollisionsInfo::ResetCollisionsWithTerrain() {
    for (auto* side : {&Floor, &Roof, &Left, &Right}) side->collisionWithTerrain.hasCollided = false;
}

void JX_CollisionsInfo::ResetAllCollisions() {
    ResetCollisionsWithObjects();
    ResetCollisionsWithTerrain();
}
