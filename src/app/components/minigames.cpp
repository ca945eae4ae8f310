#include "app/components.h"

void app::RegisterMinigames([[maybe_unused]] engine::Registry& registry) {}
