/*
 * Hands the minigames' classes to the engine's registry, one Add call for each of 53 types. The
 * includes are grouped by minigame folder, with a shared folder for common parts, but the calls
 * run roughly in alphabetical order, so the classes of one minigame are spread over the whole
 * list. The function only changes the registry it is given, and no call depends on what another
 * returns.
 */
#include "app/components.h"
#include "minigames/crawlaggar/logic_box_crawlaggar.h"
#include "minigames/crawlaggar/logic_coin_crawlaggar.h"
#include "minigames/crawlaggar/logic_intro_crawlaggar.h"
#include "minigames/crawlaggar/logic_player_crawlaggar.h"
#include "minigames/crawlaggar/logic_spikes_crawlaggar.h"
#include "minigames/crawlaggar/logic_void_sprite_crawlaggar.h"
#include "minigames/crawlaggar/mini_game_crawlaggar_logic.h"
#include "minigames/crawlaggar/mini_game_crawlaggar_screens_manager.h"
#include "minigames/custodiss/hud_button_next_round.h"
#include "minigames/custodiss/hud_round_counters.h"
#include "minigames/custodiss/logic_crawlaggar_custodiss.h"
#include "minigames/custodiss/logic_custodiss_arm_custodiss.h"
#include "minigames/custodiss/logic_custodiss_eye_custodiss.h"
#include "minigames/custodiss/logic_custodiss_head_custodiss.h"
#include "minigames/custodiss/logic_zezo_custodiss.h"
#include "minigames/custodiss/mini_game_custodiss_logic.h"
#include "minigames/custodiss/mini_game_custodiss_object_manager.h"
#include "minigames/custodiss/physics_trigger_custodiss.h"
#include "minigames/klimeth/logic_intro_klimeth.h"
#include "minigames/klimeth/logic_klimeth_box.h"
#include "minigames/klimeth/logic_player_klimeth.h"
#include "minigames/klimeth/mini_game_klimeth_logic.h"
#include "minigames/klimeth/mini_game_klimeth_object_manager.h"
#include "minigames/shared/hud_menu_counter_minigame.h"
#include "minigames/shared/hud_puntuation_extras.h"
#include "minigames/shared/hud_puntuation_minigame.h"
#include "minigames/shared/hud_rounds_counter.h"
#include "minigames/shared/logic_life.h"
#include "minigames/shared/logic_trophy_animation.h"
#include "minigames/shared/logic_tutorial_crawlaggar.h"
#include "minigames/shared/trophy_ceremony.h"
#include "minigames/shyphonith/hud_element_shyphonith_minigame.h"
#include "minigames/shyphonith/hud_multiplicador_counter.h"
#include "minigames/shyphonith/logic_elements_shyphonith.h"
#include "minigames/shyphonith/logic_player_shyphonith.h"
#include "minigames/shyphonith/mini_game_shyphonith_logic.h"
#include "minigames/shyphonith/minigame_shyphonith_object_manager.h"
#include "minigames/shyphonith/multiplier_icons.h"
#include "minigames/shyphonith/phy_box_shyphonith.h"
#include "minigames/vaccumore/hud_element_dragable_minigame.h"
#include "minigames/vaccumore/logic_aliment_vaccumore.h"
#include "minigames/vaccumore/logic_fillior_vaccumore.h"
#include "minigames/vaccumore/logic_player_sucking_vaccumore.h"
#include "minigames/vaccumore/logic_player_vaccumore.h"
#include "minigames/vaccumore/minigame_vaccumore_logic.h"
#include "minigames/vaccumore/minigame_vaccumore_object_manager.h"

// To check that a minigame is complete, search the list for its name instead of reading one block:
// Klimeth, for example, has an intro, a box, a player, a logic and an object manager on lines that
// lie far apart. A missing line is not a compile error, because nothing here compares the list
// with the includes.
void app::RegisterMinigames(engine::Registry& registry) {
    // The accuracy, kill, points, round and time counters have no headers of their own names. The
    // include that fits them is hud_round_counters.h, in the custodiss folder.
    registry.Add<JX_HudAccuracyCounter>();
    registry.Add<JX_HudButtonNextRound>();
    registry.Add<JX_HudElementDragableMinigame>();
    registry.Add<JX_HudElementShyphonithMinigame>();
    registry.Add<JX_HudKillCounter>();
    registry.Add<JX_HudMenuCounterMinigame>();
    registry.Add<JX_HudMultiplicadorCounter>();
    registry.Add<JX_HudPointsInRound>();
    registry.Add<JX_HudPuntuationExtras>();
    registry.Add<JX_HudPuntuationMinigame>();
    // One letter separates this type from the next. JX_HudRoundCounter has no header of its own
    // name, while JX_HudRoundsCounter matches hud_rounds_counter.h in the shared folder. Both are
    // needed, so neither line is a duplicate.
    registry.Add<JX_HudRoundCounter>();
    registry.Add<JX_HudRoundsCounter>();
    registry.Add<JX_HudTimeCounter>();
    registry.Add<JX_LogicAlimentVaccumore>();
    // The Bomba, Bonus and Box types for Shyphonith have no separate logic headers. The includes
    // offer one logic_elements_shyphonith.h instead.
    registry.Add<JX_LogicBombaShyphonith>();
    registry.Add<JX_LogicBonusShyphonith>();
    registry.Add<JX_LogicBonusVaccumore>();
    registry.Add<JX_LogicBoxCrawlaggar>();
    // A different type from JX_PhyBoxShyphonith further down, which has its own header,
    // phy_box_shyphonith.h.
    registry.Add<JX_LogicBoxShyphonith>();
    registry.Add<JX_LogicCoinCrawlaggar>();
    // Two minigame names meet in this one. The last word tells which folder the header is in, here
    // custodiss, and the same holds for the arm, eye, head and Zezo types.
    registry.Add<JX_LogicCrawlaggarCustodiss>();
    registry.Add<JX_LogicCustodissArmCustodiss>();
    registry.Add<JX_LogicCustodissEyeCustodiss>();
    registry.Add<JX_LogicCustodissHeadCustodiss>();
    registry.Add<JX_LogicFilliorVaccumore>();
    registry.Add<JX_LogicIntroCrawlaggar>();
    registry.Add<JX_LogicIntroKlimeth>();
    registry.Add<JX_LogicKlimethBox>();
    registry.Add<JX_LogicLife>();
    registry.Add<JX_LogicPlayerCrawlaggar>();
    registry.Add<JX_LogicPlayerKlimeth>();
    registry.Add<JX_LogicPlayerShyphonith>();
    registry.Add<JX_LogicPlayerSuckingVaccumore>();
    registry.Add<JX_LogicPlayerVaccumore>();
    registry.Add<JX_LogicSpikesCrawlaggar>();
    registry.Add<JX_LogicTrophyAnimation>();
    // Named for one minigame, yet its header is in the shared folder, so moving or removing the
    // crawlaggar folder would not take it along.
    registry.Add<JX_LogicTutorialCrawlaggar>();
    registry.Add<JX_LogicVoidSpriteCrawlaggar>();
    registry.Add<JX_LogicZezoCustodiss>();
    // CrawLaggar has a capital L here and a small one in the other types. C++ names are
    // case-sensitive, so the spelling must follow the class declaration.
    registry.Add<JX_MiniGameCrawLaggarScreensManager>();
    registry.Add<JX_MiniGameCrawlaggarLogic>();
    registry.Add<JX_MiniGameCustodissLogic>();
    registry.Add<JX_MiniGameCustodissObjectManager>();
    registry.Add<JX_MiniGameKlimethLogic>();
    registry.Add<JX_MiniGameKlimethObjectManager>();
    registry.Add<JX_MiniGameShyphonithLogic>();
    // The capital letters change again from here: MiniGame in the types above, Minigame in this
    // one and the two Vaccumore types below. A search for one spelling misses the others unless it
    // ignores case.
    registry.Add<JX_MinigameShyphonithObjectManager>();
    registry.Add<JX_MinigameVaccumoreLogic>();
    registry.Add<JX_MinigameVaccumoreObjectManager>();
    registry.Add<JX_PhyBoxShyphonith>();
    registry.Add<JX_PhysicsTriggerCustodiss>();
    // This type and the next are declared without the JX_ prefix, which is why they come after the
    // alphabetical run.
    registry.Add<MultiplierIcons>();
    registry.Add<TrophyCeremony>();
}
