/*
 * Adds the enemy classes to the registry that MakeRegistry passes in, one call for each header
 * included above. The class is a template argument, so a new enemy needs both its include and its
 * line here. A class left out still compiles but is not registered by this list.
 */
#include "app/components.h"
#include "enemies/background/logic_backgorund.h"
#include "enemies/custodiss/logic_custodies_arm.h"
#include "enemies/custodiss/logic_custodies_eye.h"
#include "enemies/custodiss/logic_custodies_head.h"
#include "enemies/fillior/logic_fillior.h"
#include "enemies/fillior/logic_mandakkar.h"
#include "enemies/fillior/random_move.h"
#include "enemies/lava/logic_lava_wave.h"
#include "enemies/skeltogoth/logic_skeltogoth.h"
#include "enemies/sleep/logic_sleeping_trigger.h"
#include "enemies/vaccumore/logic_vaccumore.h"
#include "enemies/vaccumore/logic_vaccumore_sucking_trigger.h"
#include "enemies/void/logic_void_kill_trigger.h"
#include "enemies/void/logic_void_sprite.h"
#include "enemies/void/logic_void_wall.h"
#include "enemies/walkers/logic_crawlaggar.h"
#include "enemies/walkers/logic_klimeth.h"
#include "enemies/walkers/logic_shyphonith.h"
#include "enemies/walkers/logic_shyphonith_shoot.h"
#include "enemies/walkers/patrol.h"
#include "enemies/walkers/probe_shot.h"

void app::RegisterEnemies(engine::Registry& registry) {
    // Spelled as the class itself is, like its header; a search for the usual spelling misses it.
    registry.Add<JX_LogicBackgorund>();
    registry.Add<JX_LogicCustodiesArm>();
    registry.Add<JX_LogicCustodiesEye>();
    registry.Add<JX_LogicCustodiesHead>();
    registry.Add<JX_LogicFillior>();
    registry.Add<JX_LogicMandakkar>();
    registry.Add<JX_RandomMove>();
    registry.Add<JX_LogicLavaWave>();
    registry.Add<JX_LogicSkeltogoth>();
    registry.Add<JX_LogicSleepingTrigger>();
    registry.Add<JX_LogicVaccumore>();
    registry.Add<JX_LogicVaccumoreSuckingTrigger>();
    // The six classes from the walkers folder start here, ahead of those from the void folder,
    // although the includes have them the other way round.
    registry.Add<JX_Patrol>();
    registry.Add<JX_LogicCrawlaggar>();
    registry.Add<JX_LogicKlimeth>();
    registry.Add<JX_LogicShyphonith>();
    registry.Add<JX_LogicShyphonithShoot>();
    // Its header is in the walkers folder too, beside the classes that patrol and shoot.
    registry.Add<JX_ProbeShot>();
    registry.Add<JX_LogicVoidKillTrigger>();
    registry.Add<JX_LogicVoidSprite>();
    registry.Add<JX_LogicVoidWall>();
}
