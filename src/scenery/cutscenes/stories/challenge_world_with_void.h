#pragma once

#include <string_view>
#include <vector>

#include "framework/logic/logic.h"

class JX_LogicParticle;

/// A loose grid of turning paint particles, centred on its object, that blots out one world of the map.
class JX_ChallengeWorldWithVoid : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_ChallengeWorldWithVoid>& schema);

    void Initialize() override;
    void Reset() override;

    void ActivateAllParticles(std::string_view particleAnimation);
    void SpawnOneParticle(int slot, std::string_view particleAnimation);
    void DisactivateAllParticles() { DisactivateParticles(GetNumParticles()); }
    /// The first so many that are still there.
    void DisactivateParticles(int numParticles);
    void SetAnimation(int slot, std::string_view particleAnimation);
    void SetAnimationToAllParticles(std::string_view particleAnimation);

    int GetNumParticles() const { return numXPartitions * numYPartitions; }
    /// Slots run up each column in turn, from the left.
    Vec2 GetQuadDistributedPosition(int slot) const;

private:
    int numXPartitions = 5;
    int numYPartitions = 5;
    float quadWidth = 50;
    float quadHeight = 50;
    float positionVariation = 5;
    float particlesScale = 20;
    float particlesScaleVariation = 5;
    float rotationSpeedForParticles = 1;  // degrees a second
    float rotationVariation = 0.2f;

    std::vector<Ref<JX_LogicParticle>> voidParticles;
};
