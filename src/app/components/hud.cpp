/*
 * Adds the classes of the hud folder to the caller's registry. The calls follow the includes
 * folder by folder: controls, curtain, debug, elements, focus, the manager, input, palette and
 * settings. There are four more classes than headers, because the volume bars and the player modes
 * come in groups of three with one header for each group. So a missing class cannot be found by
 * counting the includes; compare the names.
 */
#include "app/components.h"
#include "hud/controls/hud_button_checkpoint.h"
#include "hud/controls/hud_jump.h"
#include "hud/controls/hud_pause.h"
#include "hud/controls/hud_skip_cut_scene.h"
#include "hud/controls/hud_slider.h"
#include "hud/controls/hud_terrain_painter.h"
#include "hud/curtain/hud_background_texture.h"
#include "hud/curtain/hud_background_texture_challenge.h"
#include "hud/curtain/hud_background_texture_minigame.h"
#include "hud/curtain/hud_black_border.h"
#include "hud/curtain/hud_black_border_distorsion.h"
#include "hud/curtain/hud_flower_comic.h"
#include "hud/curtain/hud_loading.h"
#include "hud/curtain/hud_loading_ball.h"
#include "hud/curtain/hud_loading_stars.h"
#include "hud/debug/hud_beta_debug.h"
#include "hud/debug/hud_change_level_mode.h"
#include "hud/debug/hud_debug_panel.h"
#include "hud/debug/hud_god_mode.h"
#include "hud/elements/hud_button.h"
#include "hud/elements/hud_button_with_text.h"
#include "hud/elements/hud_element.h"
#include "hud/elements/hud_element_dragable.h"
#include "hud/elements/hud_element_follow_game_object.h"
#include "hud/elements/hud_element_move_character.h"
#include "hud/elements/hud_element_texture_movable.h"
#include "hud/elements/hud_element_textured.h"
#include "hud/elements/hud_element_textured_fit_screen.h"
#include "hud/elements/hud_element_textured_tileable.h"
#include "hud/elements/hud_element_textured_wo_scale.h"
#include "hud/elements/hud_element_textures_line_alpha.h"
#include "hud/elements/hud_hide_by_alpha.h"
#include "hud/elements/hud_hide_by_moving.h"
#include "hud/elements/hud_ornament.h"
#include "hud/elements/hud_score_label.h"
#include "hud/elements/hud_sliding_bar.h"
#include "hud/elements/hud_sprite.h"
#include "hud/elements/hud_sprite_with_multiple_atlas.h"
#include "hud/elements/hud_text.h"
#include "hud/focus/hud_focus_point_darkness.h"
#include "hud/focus/hud_focus_point_light_spark.h"
#include "hud/focus/hud_light_spark_element.h"
#include "hud/focus/hud_tutorial_arrow.h"
#include "hud/hud_manager.h"
#include "hud/input/input_manager.h"
#include "hud/palette/hud_color.h"
#include "hud/palette/hud_color_bar.h"
#include "hud/palette/hud_color_bar_counter.h"
#include "hud/palette/hud_palette.h"
#include "hud/palette/hud_palette_fast_access.h"
#include "hud/palette/hud_palette_reset_level.h"
#include "hud/settings/hud_screen_resolution_apply.h"
#include "hud/settings/hud_screen_resolution_button.h"
#include "hud/settings/hud_select_language_button.h"
#include "hud/settings/hud_sliding_bar_mouse_sensibility.h"
#include "hud/settings/hud_volume_bars.h"
#include "hud/settings/hud_world_selector.h"
#include "hud/settings/menu_button_select_profile.h"
#include "hud/settings/pause_only_gui.h"
#include "hud/settings/player_mode.h"

void app::RegisterHud(engine::Registry& registry) {
    registry.Add<JX_HudButtonCheckpoint>();
    registry.Add<JX_HudJump>();
    registry.Add<JX_HudPause>();
    registry.Add<JX_HudSkipCutScene>();
    registry.Add<JX_HudSlider>();
    registry.Add<JX_HudTerrainPainter>();
    // The curtain folder begins here, with the backgrounds, borders and loading elements. The
    // plain background and its challenge and minigame variants are separate classes, and each
    // needs its own line.
    registry.Add<JX_HudBackgroundTexture>();
    registry.Add<JX_HudBackgroundTextureChallenge>();
    registry.Add<JX_HudBackgroundTextureMinigame>();
    registry.Add<JX_HudBlackBorder>();
    registry.Add<JX_HudBlackBorderDistorsion>();
    registry.Add<JX_HudFlowerComic>();
    registry.Add<JX_HudLoading>();
    registry.Add<JX_HudLoadingBall>();
    registry.Add<JX_HudLoadingStars>();
    // The four classes of the hud's debug folder are registered like the rest, with no condition
    // around them.
    registry.Add<JX_HudBetaDebug>();
    registry.Add<JX_HudChangeLevelMode>();
    registry.Add<JX_HudDebugPanel>();
    registry.Add<JX_HudGodMode>();
    // The elements folder, the largest group with twenty classes, runs from here to HudOrnament.
    registry.Add<JX_HudButton>();
    registry.Add<JX_HudButtonWithText>();
    // The general element is registered as a class of its own; its line does not stand in for the
    // more specific elements, which are each added by name.
    registry.Add<JX_HudElement>();
    registry.Add<JX_HudElementDragable>();
    registry.Add<JX_HudElementFollowGameObject>();
    registry.Add<JX_HudElementMoveCharacter>();
    registry.Add<JX_HudElementTextureMovable>();
    registry.Add<JX_HudElementTextured>();
    registry.Add<JX_HudElementTexturedFitScreen>();
    registry.Add<JX_HudElementTexturedTileable>();
    // The capitals in WO are part of the class name, while the header's name has them small.
    registry.Add<JX_HudElementTexturedWOScale>();
    registry.Add<JX_HudElementTexturesLineAlpha>();
    registry.Add<JX_HudHideByAlpha>();
    registry.Add<JX_HudHideByMoving>();
    registry.Add<JX_HudScoreLabel>();
    registry.Add<JX_HudSlidingBar>();
    registry.Add<JX_HudSprite>();
    // Not to be confused with JX_GraphicsSpriteWithMultipleAtlas, which the framework list adds.
    registry.Add<JX_HudSpriteWithMultipleAtlas>();
    registry.Add<JX_HudText>();
    // The one class in this list without the JX_ prefix. It stands at the end of its group, while
    // its include is in alphabetical place among the elements.
    registry.Add<HudOrnament>();
    // The four classes of the focus folder, darkness and light sparks as well as the tutorial
    // arrow.
    registry.Add<JX_HudFocusPointDarkness>();
    registry.Add<JX_HudFocusPointLightSpark>();
    registry.Add<JX_HudLightSparkElement>();
    registry.Add<JX_HudTutorialArrow>();
    // The manager and the input manager sit between the focus and palette groups, as their headers
    // do.
    registry.Add<JX_HudManager>();
    registry.Add<JX_InputManager>();
    // The palette folder: a single colour, the bar with its counter, and the palette with its two
    // companions.
    registry.Add<JX_HudColor>();
    registry.Add<JX_HudColorBar>();
    registry.Add<JX_HudColorBarCounter>();
    registry.Add<JX_HudPalette>();
    registry.Add<JX_HudPaletteFastAccess>();
    registry.Add<JX_HudPaletteResetLevel>();
    // From here to the end the classes belong to the settings folder, including those whose names
    // lack the Hud part.
    registry.Add<JX_HudScreenResolutionApply>();
    registry.Add<JX_HudScreenResolutionButton>();
    registry.Add<JX_HudSelectLanguageButton>();
    registry.Add<JX_HudSlidingBarMouseSensibility>();
    // No include above is named after this class or the two that follow; the three volume bars
    // share hud_volume_bars.h.
    registry.Add<JX_HudSlidingBarMusic>();
    registry.Add<JX_HudSlidingBarSFX>();
    registry.Add<JX_HudSlidingBarVoice>();
    registry.Add<JX_HudWorldSelector>();
    registry.Add<JX_MenuButtonSelectProfile>();
    registry.Add<JX_PauseOnlyGUI>();
    // The general mode and its single and two variants share player_mode.h, yet each is registered
    // separately.
    registry.Add<JX_PlayerMode>();
    registry.Add<JX_PlayerModeSingle>();
    registry.Add<JX_PlayerModeTwo>();
}
