#include "app/components.h"

void app::RegisterFramework([[maybe_unused]] engine::Registry& registry) {}
