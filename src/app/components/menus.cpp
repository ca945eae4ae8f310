#include "app/components.h"

void app::RegisterMenus([[maybe_unused]] engine::Registry& registry) {}
