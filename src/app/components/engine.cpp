#include "app/components.h"

void app::RegisterEngine([[maybe_unused]] engine::Registry& registry) {}
