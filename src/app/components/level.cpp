#include "app/components.h"

void app::RegisterLevel([[maybe_unused]] engine::Registry& registry) {}
