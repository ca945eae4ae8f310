/*
 * Adds the classes of the framework folder to the caller's registry, one call for each header. The
 * calls keep the order of the includes, folder by folder: boot, camera, debug, graphics, logic,
 * world. Keeping both in step makes a forgotten class easy to spot when the two lists are
 * compared.
 */
#include "app/components.h"
#include "framework/boot/font_resources.h"
#include "framework/boot/game_loader.h"
#include "framework/boot/level_loader.h"
#include "framework/boot/splash_screen_loader.h"
#include "framework/camera/game_camera.h"
#include "framework/camera/hud_camera.h"
#include "framework/camera/paintings_camera.h"
#include "framework/camera/screen.h"
#include "framework/camera/screen_manager.h"
#include "framework/debug/animation_and_state_debugger.h"
#include "framework/debug/auto_load_level.h"
#include "framework/debug/iphone_debug_panel.h"
#include "framework/debug/logic_sprite_testing.h"
#include "framework/debug/profiler.h"
#include "framework/debug/test.h"
#include "framework/debug/tocar_shader.h"
#include "framework/graphics/animated_uv.h"
#include "framework/graphics/game_colors.h"
#include "framework/graphics/graphics_component.h"
#include "framework/graphics/graphics_sprite.h"
#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"
#include "framework/graphics/heat_distortion_chase_camera.h"
#include "framework/graphics/shake_camera.h"
#include "framework/logic/logic.h"
#include "framework/logic/logic_activable_by_triggers.h"
#include "framework/logic/logic_trigger.h"
#include "framework/logic/logic_zezo_trigger.h"
#include "framework/world/game_object_level_flags.h"
#include "framework/world/game_world_manager.h"

void app::RegisterFramework(engine::Registry& registry) {
    registry.Add<JX_FontResources>();
    registry.Add<JX_GameLoader>();
    registry.Add<JX_LevelLoader>();
    // Some classes here carry no JX_ prefix, so a search for the prefix does not find the whole
    // list.
    registry.Add<SplashScreenLoader>();
    registry.Add<JX_GameCamera>();
    registry.Add<JX_HudCamera>();
    registry.Add<JX_PaintingsCamera>();
    registry.Add<JX_Screen>();
    registry.Add<JX_ScreenManager>();
    // The debug folder starts here. Its seven classes are registered without any condition, in
    // whatever build this function is part of.
    registry.Add<JX_AnimationAndStateDebugger>();
    registry.Add<AutoLoadLevel>();
    registry.Add<JX_IphoneDebugPanel>();
    registry.Add<JX_LogicSpriteTesting>();
    registry.Add<JX_Profiler>();
    registry.Add<Test>();
    registry.Add<TocarShader>();
    // From here to the shake camera the classes come from the graphics folder, the two cameras
    // among them included, and not from the camera folder.
    registry.Add<AnimatedUV>();
    registry.Add<JX_GameColors>();
    registry.Add<JX_GraphicsComponent>();
    registry.Add<JX_GraphicsSprite>();
    registry.Add<JX_GraphicsSpriteWithMultipleAtlas>();
    // Written with a t, unlike the Distorsion in the names of the hud and level lists.
    registry.Add<HeatDistortion_ChaseCamera>();
    registry.Add<JX_ShakeCamera>();
    // General logic classes are registered in their own right, beside the more specific ones that
    // the level and enemies lists add.
    registry.Add<JX_Logic>();
    registry.Add<JX_LogicActivableByTriggers>();
    registry.Add<JX_LogicTrigger>();
    registry.Add<JX_LogicZezoTrigger>();
    registry.Add<JX_GameObjectLevelFlags>();
    // The benchmarks reach this class through its static Instance, to reset the level.
    registry.Add<JX_GameWorldManager>();
}
