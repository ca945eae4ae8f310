#pragma once

#include <span>

#include "engine/engine.h"

namespace engine {
class MeshRenderer;
}

/// Moves the layers' pictures upward, as if the view were falling past them.
void ScrollLayers(std::span<const Ref<engine::MeshRenderer>> layers, float texturesPerSecond);
/// Starts or stops a layer's swinging, and answers whether it swung before.
bool SetLayerSwinging(const engine::MeshRenderer& layer, bool swinging);
/// Sets the Void off from the left of the room that holds the point, or of the nearest.
void LooseTheVoid(Vec3 point);
