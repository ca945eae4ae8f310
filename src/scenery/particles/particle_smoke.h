#pragma once

#include "scenery/particles/particle_effect.h"

/// A thread of smoke above its object. The parallax layer that carries it moves it, so that it never lags behind.
class JX_ParticleSmoke : public ParticleEffect {
public:
    static void Describe(engine::Schema<JX_ParticleSmoke>& schema);

    void Initialize() override;
    void Reset() override;

    void MoveAllParticles(float time);

private:
    struct Puff {
        Ref<Object> sprite;
        Vec2 direction;
        Vec2 displacement{};
    };

    void SetInRange(bool inRange);
    void PlaceSprites();

    int numberOfParticles = 0;
    int heightKill = 50;
    float dev = 1.5f;  // the most that a puff strays sideways
    float maxUpdateDistance = 1000;

    std::vector<Puff> particles;
    bool wasTooFarLastFrame = true;
};
