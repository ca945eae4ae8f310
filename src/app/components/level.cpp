#include "app/components.h"
#include "level/scripts/level3_4_checker.h"
#include "level/scripts/replace_zezo_type_trigger.h"
#include "level/scripts/level3_void_checker.h"
#include "level/scripts/logic_unlock_easter_egg.h"
#include "level/scripts/logic_zezo_automatic_actions_trigger.h"
#include "level/scripts/logic_zezo_trigger_animation.h"
#include "level/auto_paint/logic_auto_paint.h"
#include "level/color_checker.h"
#include "level/energy/energy_generator.h"
#include "level/energy/energy_reciever.h"
#include "level/flow/logic_change_level.h"
#include "level/flow/logic_check_point.h"
#include "level/node.h"
#include "level/particles/logic_particle.h"
#include "level/particles/logic_particle_fire.h"
#include "level/particles/logic_particle_paint.h"
#include "level/particles/logic_particle_sticked.h"
#include "level/story/story_telling_text_display.h"
#include "level/zezo/baby_zezo.h"
#include "level/zezo/logic_zezo.h"
#include "level/zezo/logic_zezo_aura.h"
#include "level/zezo/logic_zezo_light.h"
#include "level/zezo/logic_zezo_main_menu.h"
#include "level/zezo/zezo_light_adjust_trigger.h"

void app::RegisterLevel(engine::Registry& registry) {
    registry.Add<JX_Level3_4_Checker>();
    registry.Add<JX_Level3_Void_Checker>();
    registry.Add<JX_LogicUnlockEasterEgg>();
    registry.Add<JX_LogicZezoAutomaticActionsTrigger>();
    registry.Add<JX_LogicZezoTriggerAnimation>();
    registry.Add<JX_ReplaceZezoTypeTrigger>();
    registry.Add<JX_Node>();
    registry.Add<JX_ColorChecker>();
    registry.Add<JX_LogicAutoPaint>();
    registry.Add<JX_LogicChangeLevel>();
    registry.Add<JX_LogicCheckPoint>();
    registry.Add<JX_LogicParticle>();
    registry.Add<JX_LogicParticleFire>();
    registry.Add<JX_LogicParticlePaint>();
    registry.Add<JX_LogicParticleSticked>();
    registry.Add<JX_StoryTellingTextDisplay>();
    registry.Add<JX_BabyZezo>();
    registry.Add<JX_LogicZezo>();
    registry.Add<JX_LogicZezoAura>();
    registry.Add<JX_LogicZezoLight>();
    registry.Add<JX_LogicZezoMainMenu>();
    registry.Add<JX_ZezoLightAdjustTrigger>();
    registry.Add<JX_EnergyGenerator>();
    registry.Add<JX_EnergyReciever>();
}
