#pragma once

#include "hud/pulse.h"
#include "scenery/spawners/moving_foggy_spawner.h"

/// A fog spawner whose puffs also change back and forth between two looks, by their material's "_Blend".
class JX_SpawnerWithTextureTransition : public JX_MovingFoggySpawner {
public:
    static void Describe(engine::Schema<JX_SpawnerWithTextureTransition>& schema) {
        schema.Extends<JX_MovingFoggySpawner>().Field("blendingSpeed", &JX_SpawnerWithTextureTransition::blendingSpeed);
    }

    void Reset() override {
        JX_MovingFoggySpawner::Reset();
        currentBlending = {};
    }

private:
    void UpdateMaterials() override {
        JX_MovingFoggySpawner::UpdateMaterials();
        currentBlending.Advance(0, 1, blendingSpeed * engine::DeltaTime());
        for (MovingFoggyMaterial& copies : fogMaterials) copies.SetFloat("_Blend", currentBlending.value);
    }

    float blendingSpeed = 1;  // per second
    Pulse currentBlending;
};
