/*
 * Hands the tutorial and cutscene classes to the engine's registry, with one Add call for each of
 * 26 types. The tutorials come from the level folder and the rest from the cutscene folders. There
 * are 21 headers for these types, so some types have no header of their own name. The function
 * only adds to the registry it receives.
 */
#include "app/components.h"
#include "level/tutorials/flower.h"
#include "level/tutorials/logic_tutorial_color.h"
#include "level/tutorials/logic_tutorial_controls.h"
#include "level/tutorials/paint_hint_trigger.h"
#include "level/tutorials/tutorial_particles.h"
#include "scenery/cutscenes/clouds/story_telling_cloud.h"
#include "scenery/cutscenes/clouds/story_telling_cloud_spawner.h"
#include "scenery/cutscenes/cut_scene_story_telling.h"
#include "scenery/cutscenes/screens/cut_scene_screen.h"
#include "scenery/cutscenes/screens/cut_scene_screen_flower.h"
#include "scenery/cutscenes/screens/cut_scene_screen_pack.h"
#include "scenery/cutscenes/screens/cut_scene_screen_void.h"
#include "scenery/cutscenes/screens/cut_scene_screen_with_sprite.h"
#include "scenery/cutscenes/stories/challenge_world_with_void.h"
#include "scenery/cutscenes/stories/cut_scene_credits.h"
#include "scenery/cutscenes/stories/cut_scene_end_game.h"
#include "scenery/cutscenes/stories/cut_scene_end_game_challenge.h"
#include "scenery/cutscenes/stories/cut_scene_story_telling_colors.h"
#include "scenery/cutscenes/stories/cut_scene_story_telling_end_world.h"
#include "scenery/cutscenes/stories/cut_scene_unlocks.h"
#include "scenery/cutscenes/stories/cut_scene_w00_l01_game_start.h"

void app::RegisterStory(engine::Registry& registry) {
    registry.Add<JX_Flower>();
    registry.Add<JX_LogicTutorialColor>();
    // Move and Jump are separate types, while the includes have one logic_tutorial_controls.h for
    // the controls.
    registry.Add<JX_LogicTutorialMove>();
    registry.Add<JX_LogicTutorialJump>();
    registry.Add<JX_PaintHintTrigger>();
    // The disabling trigger is registered beside the trigger itself, and has no header of its own
    // name.
    registry.Add<JX_PaintHintDisableTrigger>();
    registry.Add<JX_TutorialParticles>();
    registry.Add<JX_StoryTellingCloud>();
    registry.Add<JX_StoryTellingCloudSpawner>();
    registry.Add<JX_CutSceneStoryTelling>();
    registry.Add<JX_CutSceneScreen>();
    registry.Add<JX_CutSceneScreenFlower>();
    registry.Add<JX_CutSceneScreenPack>();
    registry.Add<JX_CutSceneScreenVoid>();
    registry.Add<JX_CutSceneScreenWithSprite>();
    // Has no header of its own name. It extends the name of the line before, but it is a type in
    // its own right and needs its own call.
    registry.Add<JX_CutSceneScreenWithSpriteWithMultipleAtlas>();
    // Not the same type as JX_TutorialParticles above. This one is named for the cutscenes and,
    // unlike the other, has no header of its own name.
    registry.Add<JX_CutSceneTutorialParticles>();
    registry.Add<JX_ChallengeWorldWithVoid>();
    registry.Add<JX_CutSceneCredits>();
    registry.Add<JX_CutSceneEndGame>();
    registry.Add<JX_CutSceneEndGameChallenge>();
    registry.Add<JX_CutSceneStoryTellingColors>();
    registry.Add<JX_CutSceneStoryTellingEndWorld>();
    // The two unlock cutscenes have no separate headers. The include that fits both is
    // cut_scene_unlocks.h.
    registry.Add<JX_CutSceneUnlockInternetLanguage>();
    registry.Add<JX_CutSceneUnlockChallengeMode>();
    registry.Add<JX_CutSceneW00L01GameStart>();
}
