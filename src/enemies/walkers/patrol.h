#pragma once

#include <vector>

#include "engine/engine.h"
#include "terrain/physics/move_direction.h"

class JX_Node;

/// Leads a walker from waypoint to waypoint, and from the last back to the first. Only their x counts. With none to
/// aim at, the walker keeps its facing.
class JX_Patrol : public engine::Component {
public:
    static void Describe(engine::Schema<JX_Patrol>& schema);

    void Reset();
    /// The way to the target waypoint, or to the next one once that is reached.
    MoveDirection FGetDirectionFromPosition(Vec3 position, bool isLookingRight);
    /// Aims at the first waypoint in the list that lies ahead.
    void SetNodeWithCurrentDirection(Vec3 position, bool isLookingRight);

private:
    void SetNextNode() { currentNode = (currentNode + 1) % Nodes.size(); }
    float TargetX() const;

    std::vector<Ref<JX_Node>> Nodes;
    size_t currentNode = 0;
    bool lostTrajectory = false;
};
