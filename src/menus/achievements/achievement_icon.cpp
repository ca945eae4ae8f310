/*
 * Loads a medal mesh whose path ends in the achievement's name, so the two must match.
 */
#include "menus/achievements/achievement_icon.h"

#include "engine/engine.h"

engine::MeshPtr GetAchievementIcon(Achievements achievement) {
    return engine::LoadResource<engine::Mesh>(fmt::format("achievements/medals/{}", engine::NameOf(achievement)));
}
