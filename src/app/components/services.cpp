#include "app/components.h"

void app::RegisterServices([[maybe_unused]] engine::Registry& registry) {}
