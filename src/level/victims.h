#pragma once

#include "engine/engine.h"
#include "framework/logic/dying.h"
#include "terrain/physics/direction.h"

class JX_Physics;

/// Tells the body's owner to die. A body that is already gone is passed over.
void Kill(Ref<JX_Physics> victim, Dying wayToDie, engine::Receiver receiver = engine::Receiver::Optional);

/// Kills whatever touches that side of the killer.
void KillTouching(const JX_Physics& killer, Direction side, Dying wayToDie);

/// Kills whatever that side of the killer pins against something that cannot give way.
void KillPinned(const JX_Physics& killer, Direction side, Dying wayToDie);
