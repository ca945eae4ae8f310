#pragma once

#include "level/particles/logic_particle.h"

/// A flame: it kindles, burns for as long as it is wanted, and gutters out.
class JX_LogicParticleFire : public JX_LogicParticle {
public:
    static void Describe(engine::Schema<JX_LogicParticleFire>& schema);

    void Reset() override;
    void StartParticle() override { ChangeState(LogicState::PerformingAnimationStart); }
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

    void FinishParticlePerformingAnimation() { finishParticlePerformingAnimation = true; }

private:
    std::string animationStart = "Start";
    std::string animationEnd = "End";
    bool finishParticlePerformingAnimation = false;
};
