#pragma once

// What every component needs. Drawing, audio and the devices of engine/io/ are included where they are used.

#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/data/resources.h"
#include "engine/data/schema.h"
#include "engine/data/template.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

// The words that game code says on nearly every line.
using engine::Color;
using engine::Object;
using engine::Quat;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;
