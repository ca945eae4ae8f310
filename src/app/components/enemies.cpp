#include "app/components.h"

void app::RegisterEnemies([[maybe_unused]] engine::Registry& registry) {}
