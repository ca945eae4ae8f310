#pragma once

// For the loaders, which deal with every one of them.
#include "framework/camera/game_camera.h"
#include "framework/camera/screen_manager.h"
#include "framework/debug/profiler.h"
#include "framework/world/game_world_manager.h"
#include "hud/hud_manager.h"
#include "hud/input/input_manager.h"
#include "menus/menu_manager.h"
#include "menus/social/social_network_manager.h"
#include "services/audio/audio_manager.h"
#include "services/profiles/profile_manager.h"
#include "services/text/text_manager.h"
#include "terrain/paint/brush_manager.h"
#include "terrain/physics/physics_manager.h"
