#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/data/codec.h"

namespace engine {

/// Makes the inert deep copy from which an instance is spawned.
class ObjectCloner {
public:
    /// The copy is a root with the original's pose in the world.
    static std::unique_ptr<Object> Clone(const Object& original);

private:
    std::unique_ptr<Object> CopyTree(const Object& original);

    Remap remap;
    std::vector<std::pair<const Component*, Component*>> components;
};

}  // namespace engine
