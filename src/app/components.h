#pragma once

#include "engine/data/registry.h"

namespace app {

/// The scene in which a run begins.
inline constexpr char kFirstScene[] = "Boot";

/// Every component class that scenes and templates can name.
engine::Registry MakeRegistry();

// One list for each folder of the game, in components/.
void RegisterEngine(engine::Registry& registry);
void RegisterFramework(engine::Registry& registry);
void RegisterServices(engine::Registry& registry);
void RegisterTerrain(engine::Registry& registry);
void RegisterHud(engine::Registry& registry);
void RegisterLevel(engine::Registry& registry);
void RegisterEnemies(engine::Registry& registry);
void RegisterScenery(engine::Registry& registry);
void RegisterStory(engine::Registry& registry);
void RegisterMenus(engine::Registry& registry);
void RegisterMinigames(engine::Registry& registry);

}  // namespace app
