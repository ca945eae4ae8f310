#pragma once

#include "scenery/particles/particle_effect.h"

class JX_Node;

/// Sends five sprites in file along a path of nodes. When the first arrives they vanish one by one, and start again.
class JX_ParticleSpawner : public ParticleEffect {
public:
    static void Describe(engine::Schema<JX_ParticleSpawner>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;

    void StartMakingDisappearParticles() { disabling = true; }

private:
    struct Traveller {
        Ref<Object> sprite;
        std::size_t currentNode = 0;
        Vec2 direction{};
    };

    void StartOver();
    bool TakesTurn();
    void Aim(Traveller& traveller, std::size_t node) const;
    Vec2 WayToNode(const Traveller& traveller) const;
    void Advance(Traveller& traveller);

    std::vector<Ref<JX_Node>> nodes;
    float timeToFadeParticles = 0.5f;  // seconds from one sprite to the next

    std::vector<Traveller> particles;
    std::size_t particlesEnabled = 0;
    std::size_t particlesFaded = 0;
    float currentTimeToFadeParticles = 0;
    bool disabling = false;
};
