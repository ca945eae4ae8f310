/*
 * Splits a particle's life into three clips: a start, a middle that does not end by itself, and an
 * end. The first and last give way when their clip is done, while the middle waits for a flag set
 * from outside.
 */
#include "level/particles/logic_particle_fire.h"

#include "framework/graphics/graphics_sprite.h"

void JX_LogicParticleFire::Describe(engine::Schema<JX_LogicParticleFire>& schema) {
    schema.Extends<JX_LogicParticle>()
        .Field("animationStart", &JX_LogicParticleFire::animationStart)
        .Field("animationEnd", &JX_LogicParticleFire::animationEnd);
}

void JX_LogicParticleFire::Reset() {
    finishParticlePerformingAnimation = false;
    JX_LogicParticle::Reset();
}

LogicState JX_LogicParticleFire::UpdateState() {
    Spin();
    switch (currentState) {
        using enum LogicState;
        case PerformingAnimationStart: return sprite->IsAnimationDone() ? PerformingAnimation : currentState;
        // The flag is read in this state alone, so a request made during the start clip waits
        // until that clip has played out.
        case PerformingAnimation: return finishParticlePerformingAnimation ? PerformingAnimationEnd : currentState;
        case PerformingAnimationEnd: return sprite->IsAnimationDone() ? Disactivated : currentState;
        default: return currentState;
    }
}

void JX_LogicParticleFire::ChangeState(LogicState state) {
    switch (state) {
        case LogicState::PerformingAnimationStart:
            RestartAudio();
            Appear(animationStart);
            break;
        case LogicState::PerformingAnimation:
            Appear(particleAnimation);
            SetRandomFrame();  // flames side by side must not flicker in step
            break;
        case LogicState::PerformingAnimationEnd:
            // The request is used up here; left set, it would end the flame's next burn at its
            // first update.
            finishParticlePerformingAnimation = false;
            Appear(animationEnd);
            break;
        default: Vanish();
    }
    // The parent's ChangeState would call Vanish for the start and end states, hiding the clip
    // just shown.
    EnterStateQuietly(state);
}
