#include "app/components.h"
#include "level/energy/energy_generator.h"
#include "level/energy/energy_reciever.h"

void app::RegisterLevel(engine::Registry& registry) {
    registry.Add<JX_EnergyGenerator>();
    registry.Add<JX_EnergyReciever>();
}
