#pragma once

#include "engine/engine.h"

/// The kinds of pooled particle.
ENGINE_ENUM(ParticleType, Ice, Bounce, Paint, Sticked, Fire, Spark, StickedFloor, JumpStart, Cursor);
