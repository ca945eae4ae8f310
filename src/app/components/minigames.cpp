#include "app/components.h"
#include "minigames/shared/hud_menu_counter_minigame.h"
#include "minigames/shared/hud_puntuation_extras.h"
#include "minigames/shared/hud_puntuation_minigame.h"
#include "minigames/shared/logic_life.h"
#include "minigames/shared/logic_trophy_animation.h"
#include "minigames/shared/logic_tutorial_crawlaggar.h"
#include "minigames/shared/trophy_ceremony.h"

void app::RegisterMinigames(engine::Registry& registry) {
    registry.Add<JX_HudMenuCounterMinigame>();
    registry.Add<JX_HudPuntuationExtras>();
    registry.Add<JX_HudPuntuationMinigame>();
    registry.Add<JX_LogicLife>();
    registry.Add<JX_LogicTrophyAnimation>();
    registry.Add<JX_LogicTutorialCrawlaggar>();
    registry.Add<TrophyCeremony>();
}
