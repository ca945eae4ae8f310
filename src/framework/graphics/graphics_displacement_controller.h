#pragma once

#include "engine/engine.h"

class JX_GraphicsComponent;
class JX_PhysicsMovable;

/// Keeps a sprite on its body, but lets it lag behind the body's sudden steps up and down and catch up smoothly.
class JX_GraphicsDisplacementController {
public:
    void Initialize(Ref<JX_PhysicsMovable> body, Ref<JX_GraphicsComponent> graphics, Vec3 offset = {});
    void Reset() { currentDisplacement = 0; }
    /// The owner calls this from its logic step.
    void UpdateDisplacement();

    void AddGraphicsDisplacement(float height) { currentDisplacement += height; }
    void SetGraphicsDisplacement(float height) { currentDisplacement = height; }
    float GetGraphicsDisplacement() const { return currentDisplacement; }
    Vec3 GetSpritePosition() const;

private:
    Ref<JX_PhysicsMovable> physicsComponent;
    Ref<JX_GraphicsComponent> graphicsComponent;
    Vec3 displacementFromPhysics{};
    float currentDisplacement = 0;
    float lastPositionY = 0;
};
