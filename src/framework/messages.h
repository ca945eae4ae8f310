#pragma once

#include "engine/engine.h"
#include "framework/logic/dying.h"

class JX_Physics;
struct JX_Collision;

/// Every message that the game's code sends.
namespace msg {

// A level's life, from the world manager. A reset is three passes, each over all objects.
inline const engine::Message<> Initialize{"Initialize"};
inline const engine::Message<> PreReset{"PreReset"};
inline const engine::Message<> Reset{"Reset"};
inline const engine::Message<> LateReset{"LateReset"};
inline const engine::Message<> SaveState{"SaveState"};
inline const engine::Message<> Pause{"Pause"};
inline const engine::Message<> Unpause{"Unpause"};
inline const engine::Message<> EndLevel{"EndLevel"};

// To a body's own object, for what it has touched.
inline const engine::Message<JX_Collision> ApplyWhiteEffect{"ApplyWhiteEffect"};
inline const engine::Message<JX_Collision> ApplyBlackEffect{"ApplyBlackEffect"};
inline const engine::Message<JX_Collision> ApplyBlueEffect{"ApplyBlueEffect"};
inline const engine::Message<JX_Collision> ApplyRedEffect{"ApplyRedEffect"};
inline const engine::Message<JX_Collision> ApplyYellowEffect{"ApplyYellowEffect"};
inline const engine::Message<JX_Collision> ApplyGreenEffect{"ApplyGreenEffect"};
inline const engine::Message<JX_Collision> ApplyBrownEffect{"ApplyBrownEffect"};
inline const engine::Message<JX_Collision> ApplyObjectEffect{"ApplyObjectEffect"};

// To a body and to the trigger that it overlaps, each with the other.
inline const engine::Message<Ref<JX_Physics>> PhysicsTriggerEnter{"PhysicsTriggerEnter"};
inline const engine::Message<Ref<JX_Physics>> PhysicsTriggerStay{"PhysicsTriggerStay"};
inline const engine::Message<Ref<JX_Physics>> PhysicsTriggerExit{"PhysicsTriggerExit"};

// Upwards from a body.
/// How far it has burnt, from 0 to 1.
inline const engine::Message<float> Burning{"Burning"};
inline const engine::Message<Dying> KillIt{"KillIt"};
/// A minigame's runner has hit spikes.
inline const engine::Message<> PinchitoMoruno{"PinchitoMoruno"};
/// A minigame's food has been eaten or lost.
inline const engine::Message<> ComerAlimento{"ComerAlimento"};

}  // namespace msg
