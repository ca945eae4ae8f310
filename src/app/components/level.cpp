/*
 * Adds the classes of the level folder to the caller's registry, one call for each header. Unlike
 * in the framework list, the calls do not follow the order of the includes: scripts come first and
 * ambient last, with blank lines setting off the larger groups. To check that a class is present,
 * search for its name rather than comparing the two lists line by line.
 */
#include "app/components.h"
#include "level/ambient/apply_material_changes.h"
#include "level/ambient/follow_camera.h"
#include "level/ambient/logic_scroll_with_accelerometer.h"
#include "level/ambient/logic_shader_change_displacement.h"
#include "level/ambient/logic_shader_change_threshold.h"
#include "level/ambient/logic_sound_loop.h"
#include "level/ambient/w00_float_script.h"
#include "level/ambient/world00_ambient_moving_rocks.h"
#include "level/ambient/world00_move_tide.h"
#include "level/auto_paint/logic_auto_paint.h"
#include "level/color_checker.h"
#include "level/effects/fade_out_weather.h"
#include "level/effects/firefly_light.h"
#include "level/effects/heat_distorsion_controller.h"
#include "level/effects/wind_control.h"
#include "level/effects/wind_force.h"
#include "level/energy/energy_antena.h"
#include "level/energy/energy_antena_ray.h"
#include "level/energy/energy_generator.h"
#include "level/energy/energy_generator_sparks.h"
#include "level/energy/energy_mobile_platform.h"
#include "level/energy/energy_reciever.h"
#include "level/energy/light.h"
#include "level/energy/magnet.h"
#include "level/flow/logic_change_level.h"
#include "level/flow/logic_check_point.h"
#include "level/mechanisms/animated_door.h"
#include "level/mechanisms/coco_rain.h"
#include "level/mechanisms/coconut.h"
#include "level/mechanisms/collider_fade.h"
#include "level/mechanisms/logic_box.h"
#include "level/mechanisms/logic_door_ray.h"
#include "level/mechanisms/logic_metal_box.h"
#include "level/mechanisms/logic_timer_manager.h"
#include "level/mechanisms/piston.h"
#include "level/mechanisms/piston_trap.h"
#include "level/mechanisms/spikes.h"
#include "level/node.h"
#include "level/particles/logic_particle.h"
#include "level/particles/logic_particle_fire.h"
#include "level/particles/logic_particle_paint.h"
#include "level/particles/logic_particle_sticked.h"
#include "level/scripts/level3_4_checker.h"
#include "level/scripts/level3_void_checker.h"
#include "level/scripts/logic_unlock_easter_egg.h"
#include "level/scripts/logic_zezo_automatic_actions_trigger.h"
#include "level/scripts/logic_zezo_trigger_animation.h"
#include "level/scripts/replace_zezo_type_trigger.h"
#include "level/story/story_telling_text_display.h"
#include "level/triggers/logic_break_box_trigger.h"
#include "level/triggers/logic_give_eliminate_alpha_trigger.h"
#include "level/triggers/logic_trigger_act_func.h"
#include "level/triggers/logic_trigger_button.h"
#include "level/zezo/baby_zezo.h"
#include "level/zezo/logic_zezo.h"
#include "level/zezo/logic_zezo_aura.h"
#include "level/zezo/logic_zezo_light.h"
#include "level/zezo/logic_zezo_main_menu.h"
#include "level/zezo/zezo_light_adjust_trigger.h"

void app::RegisterLevel(engine::Registry& registry) {
    // The first block gathers several folders: scripts, the two classes at the top of the level
    // folder, then auto_paint, flow, particles, story and zezo.
    registry.Add<JX_Level3_4_Checker>();
    registry.Add<JX_Level3_Void_Checker>();
    registry.Add<JX_LogicUnlockEasterEgg>();
    registry.Add<JX_LogicZezoAutomaticActionsTrigger>();
    registry.Add<JX_LogicZezoTriggerAnimation>();
    registry.Add<JX_ReplaceZezoTypeTrigger>();
    // This class and the colour checker have their headers directly in the level folder, not in
    // one of its subfolders.
    registry.Add<JX_Node>();
    registry.Add<JX_ColorChecker>();
    registry.Add<JX_LogicAutoPaint>();
    registry.Add<JX_LogicChangeLevel>();
    registry.Add<JX_LogicCheckPoint>();
    // The general particle and its fire, paint and sticked variants are four separate entries.
    registry.Add<JX_LogicParticle>();
    registry.Add<JX_LogicParticleFire>();
    registry.Add<JX_LogicParticlePaint>();
    registry.Add<JX_LogicParticleSticked>();
    registry.Add<JX_StoryTellingTextDisplay>();
    // The zezo folder starts here and closes the block. Other classes with Zezo in their names
    // belong to the scripts folder and are listed at the top.
    registry.Add<JX_BabyZezo>();
    registry.Add<JX_LogicZezo>();
    registry.Add<JX_LogicZezoAura>();
    registry.Add<JX_LogicZezoLight>();
    registry.Add<JX_LogicZezoMainMenu>();
    registry.Add<JX_ZezoLightAdjustTrigger>();

    // The mechanisms folder, eleven classes in the order of their includes.
    registry.Add<JX_AnimatedDoor>();
    registry.Add<JX_CocoRain>();
    registry.Add<JX_Coconut>();
    registry.Add<JX_ColliderFade>();
    // The plain box and the metal box are separate classes, each with its own line.
    registry.Add<JX_LogicBox>();
    registry.Add<JX_LogicDoorRay>();
    registry.Add<JX_LogicMetalBox>();
    registry.Add<JX_LogicTimerManager>();
    registry.Add<JX_Piston>();
    registry.Add<JX_PistonTrap>();
    registry.Add<JX_Spikes>();

    // The triggers folder. Further triggers are registered elsewhere: those of the scripts folder
    // above, the general ones in the framework list and the enemies' own in theirs.
    registry.Add<JX_LogicBreakBoxTrigger>();
    registry.Add<JX_LogicGiveEliminateAlphaTrigger>();
    registry.Add<JX_LogicTriggerActFunc>();
    registry.Add<JX_LogicTriggerButton>();

    // The energy folder. Antena and Reciever are the spellings of the classes and of their
    // headers, so search for them in that form.
    registry.Add<JX_EnergyAntena>();
    registry.Add<JX_EnergyAntenaRay>();
    registry.Add<JX_EnergyGenerator>();
    registry.Add<JX_EnergyGeneratorSparks>();
    registry.Add<JX_EnergyMobilePlatform>();
    registry.Add<JX_EnergyReciever>();
    // Light and magnet have general names, but their headers are in the energy folder and they are
    // kept in its group.
    registry.Add<JX_Light>();
    registry.Add<JX_Magnet>();

    // The effects folder, with the two wind classes, control and force, registered one by one.
    registry.Add<JX_FadeOutWeather>();
    registry.Add<JX_FireflyLight>();
    // Spelled with an s, as in the hud's border class; the framework's heat camera has a t.
    registry.Add<JX_HeatDistorsionController>();
    registry.Add<JX_WindControl>();
    registry.Add<JX_WindForce>();

    // The ambient folder ends the list, though its includes come first.
    registry.Add<JX_ApplyMaterialChanges>();
    // Belongs to the ambient group; the cameras of the framework are registered in that folder's
    // list.
    registry.Add<JX_FollowCamera>();
    registry.Add<JX_LogicScrollWithAccelerometer>();
    registry.Add<JX_LogicShaderChangeDisplacement>();
    registry.Add<JX_LogicShaderChangeThreshold>();
    registry.Add<JX_LogicSoundLoop>();
    // This class shortens the world's name to W00, while the two after it write World00, so one
    // search does not find the three.
    registry.Add<JX_W00FloatScript>();
    registry.Add<JX_World00AmbientMovingRocks>();
    registry.Add<JX_World00MoveTide>();
}
