#include "app/components.h"
#include "level/energy/energy_generator.h"
#include "level/energy/energy_reciever.h"

void app::RegisterLevel([[maybe_unused]] engine::Registry& registry) {}
