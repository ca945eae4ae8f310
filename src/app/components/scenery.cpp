#include "app/components.h"

void app::RegisterScenery([[maybe_unused]] engine::Registry& registry) {}
