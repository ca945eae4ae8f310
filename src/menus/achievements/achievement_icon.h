#pragma once

#include "engine/graphics/mesh.h"
#include "services/profiles/achievements.h"

/// The picture of the achievement's name in the sheet of medals.
engine::MeshPtr GetAchievementIcon(Achievements achievement);
