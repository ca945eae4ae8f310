#include "app/components.h"
#include "minigames/crawlaggar/logic_box_crawlaggar.h"
#include "minigames/crawlaggar/logic_coin_crawlaggar.h"
#include "minigames/crawlaggar/logic_intro_crawlaggar.h"
#include "minigames/crawlaggar/logic_player_crawlaggar.h"
#include "minigames/crawlaggar/logic_spikes_crawlaggar.h"
#include "minigames/crawlaggar/logic_void_sprite_crawlaggar.h"
#include "minigames/crawlaggar/mini_game_crawlaggar_logic.h"
#include "minigames/crawlaggar/mini_game_crawlaggar_screens_manager.h"
#include "minigames/klimeth/logic_intro_klimeth.h"
#include "minigames/klimeth/logic_klimeth_box.h"
#include "minigames/klimeth/logic_player_klimeth.h"
#include "minigames/klimeth/mini_game_klimeth_logic.h"
#include "minigames/klimeth/mini_game_klimeth_object_manager.h"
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

    registry.Add<JX_LogicBoxCrawlaggar>();
    registry.Add<JX_LogicCoinCrawlaggar>();
    registry.Add<JX_LogicIntroCrawlaggar>();
    registry.Add<JX_LogicPlayerCrawlaggar>();
    registry.Add<JX_LogicSpikesCrawlaggar>();
    registry.Add<JX_LogicVoidSpriteCrawlaggar>();
    registry.Add<JX_MiniGameCrawlaggarLogic>();
    registry.Add<JX_MiniGameCrawLaggarScreensManager>();
    registry.Add<JX_LogicIntroKlimeth>();
    registry.Add<JX_LogicKlimethBox>();
    registry.Add<JX_LogicPlayerKlimeth>();
    registry.Add<JX_MiniGameKlimethLogic>();
    registry.Add<JX_MiniGameKlimethObjectManager>();
}
