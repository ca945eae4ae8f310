#include "app/components.h"
#include "enemies/void/logic_void_sprite.h"
#include "enemies/void/logic_void_wall.h"

void app::RegisterEnemies(engine::Registry& registry) {
    registry.Add<JX_LogicVoidSprite>();
    registry.Add<JX_LogicVoidWall>();
}
