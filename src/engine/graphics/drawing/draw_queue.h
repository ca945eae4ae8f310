#pragma once

#include <vector>

namespace engine {

class Camera;
class Renderer;

/// The cameras and renderers that take part in one drawn frame.
class DrawQueue {
public:
    std::vector<const Camera*> cameras;  // by rising order
    std::vector<Renderer*> renderers;    // in order of creation
};

}  // namespace engine
