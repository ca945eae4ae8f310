/*
 * Hands the classes behind the menu screens to the engine's registry, with one Add call for each
 * of 69 types. A type travels as a template argument and no object is passed, so the function is
 * in effect a list of names: it has no branches, keeps no state and uses no result. The registry
 * belongs to the caller and is changed in place. The program's main function gets its registry
 * from app::MakeRegistry, holds it const and passes it to the engine::World constructor, so a
 * class has to be added before the world is built.
 */
#include "app/components.h"
#include "menus/achievements/hud_achievement_unlocked.h"
#include "menus/achievements/hud_achievements_change_page.h"
#include "menus/achievements/hud_achievements_manager.h"
#include "menus/buttons/hud_button_play_game.h"
#include "menus/buttons/hud_menu_button.h"
#include "menus/buttons/hud_menu_button_load_level.h"
#include "menus/buttons/hud_menu_button_only_text.h"
#include "menus/buttons/hud_menu_button_only_text_load_level.h"
#include "menus/buttons/hud_menu_button_with_new_content.h"
#include "menus/buttons/hud_menu_button_with_text.h"
#include "menus/extras/hud_button_arcade_extras.h"
#include "menus/extras/hud_button_finish_main_menu_minigame.h"
#include "menus/extras/hud_button_load_level_art_gallery.h"
#include "menus/extras/hud_button_load_level_minigame.h"
#include "menus/extras/hud_button_reset_level_minigame.h"
#include "menus/extras/hud_menu_button_only_text_load_with_new_content.h"
#include "menus/extras/hud_menu_minigame_button.h"
#include "menus/gallery/hud_art_gallery_page_selector.h"
#include "menus/gallery/hud_button_art_gallery_change_page.h"
#include "menus/gallery/hud_button_art_gallery_high_resolution.h"
#include "menus/gallery/hud_button_art_gallery_low_resolution.h"
#include "menus/gallery/hud_text_art_gallery.h"
#include "menus/links/hud_button_internet_ad.h"
#include "menus/menu_manager.h"
#include "menus/pause/hud_button_pause_back_to_main_menu.h"
#include "menus/pause/hud_button_pause_resume_game.h"
#include "menus/pause/hud_button_reset_level.h"
#include "menus/profiles/hud_button_delete_profile.h"
#include "menus/profiles/hud_button_delete_profile_confirmation.h"
#include "menus/profiles/hud_button_profile.h"
#include "menus/profiles/hud_button_profile_to_play_game.h"
#include "menus/profiles/hud_profile_label.h"
#include "menus/select_level/background_unlock_challenge_mode.h"
#include "menus/select_level/hud_button_challenge_animations.h"
#include "menus/select_level/hud_button_challenge_mode.h"
#include "menus/select_level/hud_button_load_level.h"
#include "menus/select_level/hud_button_load_level_animations.h"
#include "menus/select_level/hud_change_select_level_world.h"
#include "menus/select_level/hud_menu_background_controller.h"
#include "menus/select_level/hud_menu_background_controller_main_menu.h"
#include "menus/select_level/hud_unlock_mode.h"
#include "menus/settings/hud_button_display.h"
#include "menus/settings/hud_button_language_first_time.h"
#include "menus/settings/hud_button_select_controls.h"
#include "menus/settings/hud_button_select_language.h"
#include "menus/settings/hud_button_songs.h"
#include "menus/settings/hud_menu_settings_back_to_main_menu.h"
#include "menus/settings/hud_paintings.h"
#include "menus/settings/hud_quality_settings_button.h"
#include "menus/settings/quality_toggles.h"
#include "menus/social/adds_manager.h"
#include "menus/social/hud_button_link.h"
#include "menus/social/hud_button_rate_aplication.h"
#include "menus/social/hud_button_share.h"
#include "menus/social/hud_rate_prompt_answer.h"
#include "menus/social/social_network_manager.h"

// A new menu class takes two edits: its header among the includes, because Add must be able to
// name the type, and its own line in this list. A header without a matching line still compiles,
// so a forgotten registration gives no compile error. Each type is named once, and that is worth
// checking when lines are moved about.
void app::RegisterMenus(engine::Registry& registry) {
    // HudTakesPresses reads this class's Instance to learn whether the loading screen is up, so
    // the keyboard's on-screen presses depend on it as well as the menus.
    registry.Add<JX_MenuManager>();
    registry.Add<JX_HudAchievementUnlocked>();
    registry.Add<JX_HudAchievementsChangePage>();
    registry.Add<JX_HudAchievementsManager>();
    registry.Add<JX_HudButtonArcadeExtras>();
    registry.Add<JX_HudButtonFinishMainMenuMinigame>();
    registry.Add<JX_HudButtonLoadLevelArtGallery>();
    registry.Add<JX_HudButtonLoadLevelMinigame>();
    registry.Add<JX_HudButtonResetLevelMinigame>();
    // No header above is named after this type or the next. The closest is
    // hud_menu_button_only_text_load_with_new_content.h, whose name leaves out what is loaded,
    // while the two types say Minigames and ArtGallery.
    registry.Add<JX_HudMenuButtonOnlyTextLoadMinigamesWithNewContent>();
    registry.Add<JX_HudMenuButtonOnlyTextLoadArtGalleryWithNewContent>();
    registry.Add<JX_HudMenuMinigameButton>();
    registry.Add<JX_HudArtGalleryPageSelector>();
    // Easily confused with the line before it: PageSelector and SelectorPages are two separate
    // types, and both have to stay in the list.
    registry.Add<JX_HudArtGallerySelectorPages>();
    registry.Add<JX_HudButtonArtGalleryChangePage>();
    registry.Add<JX_HudButtonArtGalleryHighResolution>();
    // Has no header of its own name among the includes, unlike the HighResolution and
    // LowResolution types on either side of it.
    registry.Add<JX_HudButtonArtGalleryHighBackground>();
    registry.Add<JX_HudButtonArtGalleryLowResolution>();
    registry.Add<JX_HudTextArtGallery>();
    registry.Add<JX_BackgroundUnlockChallengeMode>();
    registry.Add<JX_HudButtonChallengeAnimations>();
    registry.Add<JX_HudButtonChallengeMode>();
    registry.Add<JX_HudChangeSelectLevelWorld>();
    registry.Add<JX_HudMenuBackgroundController>();
    registry.Add<JX_HudMenuBackgroundControllerMainMenu>();
    registry.Add<JX_HudUnlockMode>();
    // The button names from here on are built from the same few words, such as OnlyText, LoadLevel
    // and WithNewContent. Each combination is a distinct type, so registering one does not
    // register another whose name merely extends it.
    registry.Add<JX_HudMenuButton>();
    registry.Add<JX_HudMenuButtonWithText>();
    registry.Add<JX_AddsManager>();
    registry.Add<JX_SocialNetworkManager>();
    registry.Add<JX_HudMenuButtonLoadLevel>();
    registry.Add<JX_HudMenuButtonOnlyText>();
    registry.Add<JX_HudMenuButtonOnlyTextLoadLevel>();
    registry.Add<JX_HudMenuButtonWithNewContent>();
    // This type and the next have no header of their own name. They combine WithNewContent with
    // OnlyText and with LoadLevel, so removing an include that looks unrelated can take one of
    // them away.
    registry.Add<JX_HudMenuButtonOnlyTextWithNewContent>();
    registry.Add<JX_HudMenuButtonLoadLevelWithNewContent>();
    registry.Add<JX_HudButtonPlayGame>();
    registry.Add<JX_HudButtonPauseBackToMainMenu>();
    registry.Add<JX_HudButtonPauseResumeGame>();
    registry.Add<JX_HudButtonResetLevel>();
    registry.Add<JX_HudButtonDisplay>();
    registry.Add<JX_HudButtonLanguageFirstTime>();
    registry.Add<JX_HudButtonSelectControls>();
    registry.Add<JX_HudButtonSelectLanguage>();
    // Registered beside the plain language button, not in place of it. It too has no header of its
    // own name.
    registry.Add<JX_HudButtonSelectLanguageWithNewContent>();
    // The new and old song buttons are two types, while the includes have a single
    // hud_button_songs.h for songs.
    registry.Add<JX_HudButtonNewSongs>();
    registry.Add<JX_HudButtonOldSongs>();
    registry.Add<JX_HudMenuSettingsBackToMainMenu>();
    registry.Add<JX_HudPaintings>();
    registry.Add<JX_HudQualitySettingsButton>();
    // Fullscreen, HDSettings, VSyncSettings and, after the paintings line, AutoQualitySettings
    // have no headers of their own names. The include list has quality_toggles.h for toggles of
    // this kind.
    registry.Add<JX_Fullscreen>();
    registry.Add<JX_HDSettings>();
    registry.Add<JX_VSyncSettings>();
    registry.Add<JX_HudRenderToTexturePaintings>();
    registry.Add<JX_AutoQualitySettings>();
    registry.Add<JX_HudButtonDeleteProfile>();
    registry.Add<JX_HudButtonDeleteProfileConfirmation>();
    registry.Add<JX_HudButtonProfile>();
    registry.Add<JX_HudButtonProfileToPlayGame>();
    // Not the same type as JX_HudButtonPauseBackToMainMenu or JX_HudMenuSettingsBackToMainMenu.
    // The profile, pause and settings screens each have a class of their own for going back.
    registry.Add<JX_HudButtonProfileBackMainMenu>();
    registry.Add<JX_HudProfileLabel>();
    registry.Add<JX_HudButtonLink>();
    registry.Add<JX_HudButtonFacebook>();
    registry.Add<JX_HudButtonRateAplication>();
    registry.Add<JX_HudButtonShare>();
    // The one name in this list without the JX_ prefix. The argument has to match the class as
    // declared, so adding the prefix for uniformity would stop the build.
    registry.Add<HudRatePromptAnswer>();
    registry.Add<JX_HudButtonInternetAd>();
    registry.Add<JX_HudButtonLoadLevel>();
    registry.Add<JX_HudButtonLoadLevelAnimations>();
}
