#include "app/components.h"

void app::RegisterHud([[maybe_unused]] engine::Registry& registry) {}
