#pragma once

#include "engine/engine.h"

/// The class of a body, by which other bodies can choose to pass through it.
ENGINE_ENUM(CollisionLayer, WalkingEnemy, Standard, Fillior, Mandakkar, Zezo, Vaccumore, Static, ProbeShot, Coconut,
            AntenaRay, Void);
