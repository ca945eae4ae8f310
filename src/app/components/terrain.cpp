#include "app/components.h"

void app::RegisterTerrain([[maybe_unused]] engine::Registry& registry) {}
