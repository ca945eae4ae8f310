/*
 * Hands the scenery classes to the engine's registry: backdrops, lights, particles, signs,
 * spawners and menu scenery. The 24 Add calls match the 24 scenery headers one to one, so the two
 * lists can be checked against each other by count. The function changes only the registry passed
 * in.
 */
#include "app/components.h"
#include "scenery/backdrops/backdrop_layer.h"
#include "scenery/backdrops/background_moving.h"
#include "scenery/backdrops/background_translate_and_reappear.h"
#include "scenery/backdrops/challenge_background.h"
#include "scenery/backdrops/magenta_background_moving.h"
#include "scenery/backdrops/static_particles_background.h"
#include "scenery/lights/god_light.h"
#include "scenery/lights/lightning_bolt.h"
#include "scenery/lights/logic_mouse_animations.h"
#include "scenery/lights/streetlight.h"
#include "scenery/menu/main_menu_void.h"
#include "scenery/menu/menu_background.h"
#include "scenery/menu/menu_background_magenta.h"
#include "scenery/menu/menu_background_with_fade_sound.h"
#include "scenery/menu/menu_quillmoor_title.h"
#include "scenery/particles/particle_ambient.h"
#include "scenery/particles/particle_smoke.h"
#include "scenery/particles/particle_spawner.h"
#include "scenery/signs/text_display.h"
#include "scenery/signs/text_display_with_effects.h"
#include "scenery/spawners/moving_foggy.h"
#include "scenery/spawners/moving_foggy_spawner.h"
#include "scenery/spawners/spawner_magenta_effect.h"
#include "scenery/spawners/spawner_with_texture_transition.h"

// The calls follow the folders, though the menu folder, third among the includes, comes last here.
// Keeping a new class inside its folder's run keeps the comparison with the includes easy.
void app::RegisterScenery(engine::Registry& registry) {
    // The first three types have no JX_ prefix, unlike the rest of the list, and must be written
    // as they are declared.
    registry.Add<BackdropLayer>();
    registry.Add<BackgroundMoving>();
    registry.Add<BackgroundTranslateAndReappear>();
    registry.Add<JX_ChallengeBackground>();
    registry.Add<JX_MagentaBackgroundMoving>();
    registry.Add<JX_StaticParticlesBackground>();
    registry.Add<JX_GodLight>();
    registry.Add<JX_LightningBolt>();
    registry.Add<JX_LogicMouseAnimations>();
    registry.Add<JX_Streetlight>();
    registry.Add<JX_ParticleAmbient>();
    registry.Add<JX_ParticleSmoke>();
    registry.Add<JX_ParticleSpawner>();
    registry.Add<JX_TextDisplay>();
    registry.Add<JX_TextDisplayWithEffects>();
    registry.Add<JX_MovingFoggy>();
    registry.Add<JX_MovingFoggySpawner>();
    registry.Add<JX_SpawnerMagentaEffect>();
    registry.Add<JX_SpawnerWithTextureTransition>();
    // The menu scenery starts here. JX_MenuBackground and its two longer-named relatives are
    // separate types, and each needs its own line.
    registry.Add<JX_MainMenuVoid>();
    registry.Add<JX_MenuBackground>();
    registry.Add<JX_MenuBackgroundWithFadeSound>();
    registry.Add<JX_MenuQuillmoorTitle>();
    registry.Add<JX_MenuBackgroundMagenta>();
}
