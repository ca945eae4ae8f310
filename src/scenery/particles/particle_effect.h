#pragma once

#include <vector>

#include "framework/logic/logic.h"

/// The base of the small effects that make their own sprites from one template, and keep them for the whole level.
class ParticleEffect : public JX_Logic {
public:
    static void Describe(engine::Schema<ParticleEffect>& schema);

protected:
    /// On the effect's object. None, and an error in the log, without a template.
    std::vector<Ref<Object>> CreateSprites(int count) const;

private:
    engine::Template prefabParticles;
    Ref<Object> particleParent;
};
