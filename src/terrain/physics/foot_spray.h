#pragma once

#include "engine/engine.h"
#include "framework/world/particle_type.h"

class JX_LogicParticle;
class JX_Physics;

/// The particle that trails behind a body's feet while it moves over one colour of paint.
class FootSpray {
public:
    enum class Facing { Ahead, Behind };

    /// The offset behind and above the feet is a fraction of the particle's size.
    FootSpray(ParticleType particleType, Vec2 relativeOffset, Facing particleFacing)
        : type(particleType), offset(relativeOffset), facing(particleFacing) {}

    void Update(bool isOnPaint, const JX_Physics& body);
    void Unattach();

    bool forceUnattach = false;  // no particle may start
    bool blockUnattach = false;  // the particle may not end

private:
    void Attach(const JX_Physics& body);

    ParticleType type;
    Vec2 offset;
    Facing facing;
    Ref<JX_LogicParticle> particle;
    Vec2 displacement;
};
