/*
 * Steers a walker along the x of its waypoints, with a flag for having none ahead that only a
 * reset or a new search clears.
 */
#include "enemies/walkers/patrol.h"

#include <algorithm>
#include <cmath>

#include "level/node.h"

namespace {

constexpr float kArrivalDistance = 3;

}  // namespace

void JX_Patrol::Describe(engine::Schema<JX_Patrol>& schema) {
    schema.Field("Nodes", &JX_Patrol::Nodes);
}

void JX_Patrol::Reset() {
    currentNode = 0;
    lostTrajectory = false;
}

MoveDirection JX_Patrol::FGetDirectionFromPosition(Vec3 position, bool isLookingRight) {
    if (lostTrajectory || Nodes.empty()) return isLookingRight ? MoveDirection::Right : MoveDirection::Left;
    // Within 3 units a waypoint counts as reached, and the line below already compares with the
    // next one.
    if (std::abs(TargetX() - position.x) < kArrivalDistance) SetNextNode();
    return position.x < TargetX() ? MoveDirection::Right : MoveDirection::Left;
}

void JX_Patrol::SetNodeWithCurrentDirection(Vec3 position, bool isLookingRight) {
    const auto ahead = std::ranges::find_if(Nodes, [&](Ref<JX_Node> node) {
        const float x = node->Owner().Position().x;
        return isLookingRight ? x > position.x : x < position.x;
    });
    // An empty list ends up here too, which keeps TargetX from being called without a waypoint.
    lostTrajectory = ahead == Nodes.end();
    if (!lostTrajectory) currentNode = ahead - Nodes.begin();
}

float JX_Patrol::TargetX() const {
    return Nodes[currentNode]->Owner().Position().x;
}
