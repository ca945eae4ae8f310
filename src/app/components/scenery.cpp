#include "app/components.h"
#include "scenery/menu/menu_quillmoor_title.h"
#include "scenery/menu/main_menu_void.h"
#include "scenery/menu/menu_background.h"
#include "scenery/menu/menu_background_with_fade_sound.h"

void app::RegisterScenery(engine::Registry& registry) {
    registry.Add<JX_MainMenuVoid>();
    registry.Add<JX_MenuBackground>();
    registry.Add<JX_MenuBackgroundWithFadeSound>();
    registry.Add<JX_MenuQuillmoorTitle>();
}
