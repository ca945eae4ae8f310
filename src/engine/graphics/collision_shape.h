#pragma once

#include "engine/data/schema.h"

namespace engine {

/// Marks an object as solid or passable. The engine moves no bodies, so the mark means what the game makes of it.
class CollisionShape : public Component {
public:
    static void Describe(Schema<CollisionShape>& schema) { schema.Field("passable", &CollisionShape::passable); }

    bool passable = false;
};

}  // namespace engine
