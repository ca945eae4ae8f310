/*
 * Builds the registry by passing one object through the list of each folder in turn, then returns
 * it by value to the caller.
 */
#include "app/components.h"

namespace app {

engine::Registry MakeRegistry() {
    engine::Registry registry;
    RegisterEngine(registry);
    RegisterFramework(registry);
    RegisterServices(registry);
    RegisterTerrain(registry);
    RegisterHud(registry);
    RegisterLevel(registry);
    RegisterEnemies(registry);
    RegisterScenery(registry);
    RegisterStory(registry);
    RegisterMenus(registry);
    RegisterMinigames(registry);
    return registry;
}

}  // namespace app
