#pragma once

#include "framework/logic/logic.h"

namespace engine {
class Renderer;
}

/// A storm: the sound of rain, and every so often a bolt near the camera with its flash and thunder.
class JX_LightningBolt : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_LightningBolt>& schema);

    void Initialize() override;
    void Reset() override;
    void Unpause() override;
    LogicState UpdateState() override;

    void Enable();
    /// A bolt that is fading still finishes.
    void Disable();
    void ActivateLightning();

private:
    void Fade();
    void SetVisible(bool visible);
    void KeepRaining() const;

    Ref<engine::Renderer> flash;
    float timeBetweenRays = 10;  // seconds
    float rayZ = 7;
    float flashZ = -8;

    Ref<engine::Renderer> bolt;
    float timeBetweenRaysTot = 0;  // seconds to the next
    float boltAlpha = 0;
    float flashAlpha = 0;
    bool disapearing = false;
    bool isActive = false;
};
