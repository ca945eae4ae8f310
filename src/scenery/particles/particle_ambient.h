#pragma once

#include <array>

#include "engine/graphics/assets.h"
#include "framework/quad.h"
#include "scenery/particles/particle_effect.h"

/// Motes in the world's colour, adrift over an area whose lower left corner is the object. They glimmer in five groups,
/// and a group goes back into the area while it is dark.
class JX_ParticleAmbient : public ParticleEffect {
public:
    static void Describe(engine::Schema<JX_ParticleAmbient>& schema);

    void Initialize() override;
    LogicState UpdateState() override;

    void StartMakingDisappearParticles() { disabling = true; }

private:
    struct Mote {
        Ref<Object> sprite;
        Vec2 direction;
    };

    struct Group {
        engine::MaterialPtr material;
        std::vector<Mote> motes;
        bool isGrowing = false;
    };

    void Release(Ref<Object> sprite);
    void Glimmer(Group& group, float dimmingPace);

    float width = 0;
    float height = 0;
    int numOfParticles = 20;
    float maxAlpha = 1;

    JX_Quad quad;
    std::array<Group, 5> groups;
    bool disabling = false;
};
