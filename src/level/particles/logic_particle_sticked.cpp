/*
 * Spins the splat and asks for no other state, whatever its clip does.
 */
#include "level/particles/logic_particle_sticked.h"

LogicState JX_LogicParticleSticked::UpdateState() {
    Spin();
    return currentState;
}
