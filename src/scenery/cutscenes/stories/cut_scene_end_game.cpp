/*
 * Plays the ending as a fixed run of numbered steps after Idle. On each update IsStepOver looks up
 * the current step in kWaits and tests its time and cue; ChangeState then does the entry work of
 * the next step through EnterWorlds, EnterSiege or EnterEpilogue. The pictures are packs reached
 * by number or Role, and the curtain covers the larger changes between them. Timing and entry work
 * are tied by step number, so a row added to kWaits shifts the meaning of all steps after it.
 */
#include "scenery/cutscenes/stories/cut_scene_end_game.h"

#include <algorithm>

#include "framework/camera/game_camera.h"
#include "framework/world/game_world_manager.h"
#include "hud/curtain/hud_loading.h"
#include "hud/focus/hud_focus_point_light_spark.h"
#include "hud/input/ramble_type.h"
#include "scenery/cutscenes/screens/cut_scene_screen_pack.h"
#include "scenery/cutscenes/screens/cut_scene_screen_void.h"
#include "scenery/cutscenes/screens/cut_scene_screen_with_sprite.h"
#include "scenery/cutscenes/stagecraft.h"
#include "services/audio/audio_manager.h"
#include "services/profiles/achievements.h"

using enum LogicState;

namespace {

// Swallowed is answered by the camera, once the Void has eaten the screen; Covered by the curtain,
// once it is opaque.
enum class Cue { None, Swallowed, Covered };
using enum Cue;

/// A step lasts at least so many seconds, and until its cue.
struct Wait {
    float seconds = 0;
    Cue cue = None;
};

// clang-format off
constexpr Wait kWaits[] = {
    {2}, {0.8f}, {0, Swallowed}, {0, Covered},                 // 00: the shore
    {2}, {0.8f}, {0, Swallowed}, {0, Covered},                 // 04: the moor
    {2}, {0.8f}, {0, Swallowed}, {0, Covered},                 // 08: the hollows
    {2}, {0.8f}, {0, Swallowed}, {0, Covered},                 // 12: the kilns
    {2}, {0.8f}, {5, Swallowed}, {3, Covered},                 // 16: the observatory
    {4}, {4}, {2}, {8}, {9},                                   // 20: the Void closes in
    {1}, {3}, {4}, {0.1f}, {0}, {3, Covered},                  // 25: the Zezo lights up
    {3.7f}, {4.7f}, {4.7f}, {1.5f}, {6}, {0, Covered},         // 31: the desk
    {5}, {1}, {4}, {1}, {5}, {2}, {12}, {1}};                  // 37: the last words
// clang-format on

constexpr int kStepsPerWorld = 4;
// Step19 is the covering step of the fifth world (4 * 4 + 3), but it belongs to the siege because
// it has more to do than draw the curtain.
constexpr int kFirstSiegeStep = 19;
// Step30 closes the white curtain, and Step31 changes the scene behind it.
constexpr int kFirstEpilogueStep = 31;
// Counted from the start of Step24, which lasts 9 seconds, so the silence fills the rest of that
// step.
constexpr float kHushSeconds = 1.8f;

// Places in the song, in seconds.
constexpr float kSongDread = 58.85f;
constexpr float kSongRelief = 30.05f;
constexpr float kOldSongStart = 7.3f;

constexpr std::string_view kWind = "Viento_continuo";
constexpr JX_HudLightSparkElementParameters kBlaze{10, 3000, 2000, 2000, 25, 0.1f};

JX_AudioManager& Audio() {
    return *JX_AudioManager::Instance;
}

JX_HudLoading& Curtain() {
    return *JX_HudLoading::Instance;
}

// Sound effects go on behind this curtain, and no loading sprite appears, since no level is being
// loaded.
void DrawCurtain(LoadingColor color) {
    Curtain().SetColor(color);
    Curtain().Show(/*stopAllSoundFx=*/false, /*showLoadingSprite=*/false);
}

// The Void takes the camera with it, so the camera must return to its normal mode and to the
// origin before the next picture is seen.
void BanishTheVoid() {
    JX_GameCamera::Instance->ChangeCameraMode(CameraMode::CameraNormal, true);
    JX_GameCamera::Instance->ForceCameraPos({0, 0});
}

void Rumble(RambleType kind) {
    JX_GameWorldManager::Instance->ActivateRamble(kind, true, true, 0);
}

}  // namespace

void JX_CutSceneEndGame::Describe(engine::Schema<JX_CutSceneEndGame>& schema) {
    using Self = JX_CutSceneEndGame;
    schema.Extends<NarratedCutScene>()
        .Field("storyTellingTextPackId", &Self::storyTellingTextPackId)
        .Field("nextLevel", &Self::nextLevel)
        .Field("changeSongBeforeLoadingNextLevel", &Self::changeSongBeforeLoadingNextLevel)
        .Required("cutSceneScreenPacks", &Self::cutSceneScreenPacks)
        .Field("moveZezoToCenterVoidSpeed", &Self::moveZezoToCenterVoidSpeed)
        .Field("centerX", &Self::centerX);
}

void JX_CutSceneEndGame::Initialize() {
    NarratedCutScene::Initialize();
    // Loaded ahead of time because Step23 starts the song in the middle of the scene.
    for (const auto* arrangement : {"Void", "VoidHD"}) Audio().PreloadSong(arrangement);
}

LogicState JX_CutSceneEndGame::UpdateState() {
    // kWaits holds 45 rows, for Step00 to Step44, so the last step must return before the table is
    // read.
    if (currentState == Step45) return Step45;
    // The exchange stands last so that the flag is set only when the hush is due. From then on it
    // keeps the song and the wind from being stopped again on each update of Step24.
    if (currentState == Step24 && Elapsed(kHushSeconds) && !std::exchange(stoppedWind, true)) {
        Audio().PauseSong();
        StopFx(kWind, /*fadeOut=*/true);
    }
    // Idle has no row in kWaits and waits for the start signal instead.
    return NextWhen(currentState == Idle ? startCutScene : IsStepOver(StepNumber(currentState)));
}

// A step needs both its time and its cue: Step18, {5, Swallowed}, lasts 5 seconds even if the Void
// is done after 3, and longer if the Void is slower. A skip overrides both.
bool JX_CutSceneEndGame::IsStepOver(int step) {
    const auto [seconds, cue] = kWaits[step];
    // Comes before the skip test because the walk has to be completed even then; WalkZezoToCenter
    // puts the Zezo at centerX at once when skipping.
    if (currentState == Step21 && !WalkZezoToCenter()) return false;
    if (skip) return true;
    if (cue == Swallowed && !JX_GameCamera::Instance->VoidFinishedEatScreen()) return false;
    return Elapsed(seconds) && (cue != Covered || Curtain().IsOpaque());
}

bool JX_CutSceneEndGame::WalkZezoToCenter() {
    Object& zezo = Pack(Zezo).Owner();
    // The Zezo walks towards smaller x, and max stops it exactly at centerX, which the test below
    // relies on. With centerX 10 and speed 1, a frame of 0.5 seconds takes it from 12 to 11.5;
    // from 10.2 it lands on 10. A Zezo already left of centerX is moved there at once.
    zezo.SetX(skip ? centerX : std::max(centerX, zezo.Position().x - moveZezoToCenterVoidSpeed * engine::DeltaTime()));
    return zezo.Position().x <= centerX;
}

void JX_CutSceneEndGame::ChangeState(LogicState state) {
    const int step = StepNumber(state);
    if (state == Idle) {
        HideAllPacks();
        OpenPack(storyTellingTextPackId);
        DismissZezo();
        Pack(0).ForceShow();
        Pack(Frame).ForceShow();
        JX_HudFocusPointLightSpark::Instance->ForceHide();
    } else if (step < kFirstSiegeStep) {
        EnterWorlds(step);
    } else if (step < kFirstEpilogueStep) {
        EnterSiege(state);
    } else {
        EnterEpilogue(state);
    }
    JX_CutScene::ChangeState(state);
}

// Each world takes four steps: the picture, the Void, the line of text and the curtain. Step 6,
// for example, is world 1 (6 / 4) and its text (6 % 4 = 2).
void JX_CutSceneEndGame::EnterWorlds(int step) {
    const int world = step / kStepsPerWorld;
    switch (step % kStepsPerWorld) {
        case 0:
            // Idle has already shown the first world, and there is no pack before it to hide.
            if (world == 0) break;
            Pack(world - 1).ForceHide();
            Pack(world).ForceShow();
            BanishTheVoid();
            // Raised after the packs and the camera are in place, so that the change stays hidden.
            Curtain().Hide();
            HideLine(1);
            break;
        case 1: LooseTheVoid(JX_GameWorldManager::Instance->GetZezoPosition()); break;
        case 2: ShowNextText(1); break;
        default: DrawCurtain(LoadingColor::Black);
    }
}

void JX_CutSceneEndGame::EnterSiege(LogicState state) {
    JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    switch (state) {
        case Step19:
            // Given as soon as the fifth world is swallowed, without waiting for the epilogue, and
            // not in challenge mode.
            if (!world.IsChallengeModeActivated()) world.SetAchievement(Achievements::CHAPTER_5_NORMAL);
            world.FadeOutSong();
            DrawCurtain(LoadingColor::Black);
            Pack(Frame).Hide();
            HideLine(1);
            break;
        case Step20: Surround(); break;
        case Step21: ShowNextText(2); break;
        case Step22:
            // Surround has already sent the left blots closer; now the right ones follow, so the
            // Void closes in from both sides.
            for (const auto* blot : {"VoidBR", "VoidTR"}) MoveBlots(blot, 0.6f);
            break;
        case Step23:
            Audio().PlaySong("Void");
            Audio().SetSongPosition(kSongDread);
            Audio().UnpauseSong(/*fadeIn=*/true);
            // The bare prefix takes in the left and right blots alike. Their share falls to 0.235
            // here, the closest they come, then rises to 0.35, 0.39 and at last 1 as the Zezo
            // drives them back.
            MoveBlots("Void", 0.235f);
            HideLine(2);
            break;
        case Step24:
            PlayFx("Viento_rafaga");
            Pack(LastPage).ForceHide();
            Pack(Gloom).ForceShow();
            break;
        case Step25:
            if (PlayFx("Zezo_Salto", /*ignorePosition=*/true)) Rumble(RambleType::Fire);
            Pack(Zezo).Owner().SetXY({0, 0});
            // Holds the animation frozen for the one second of this step; Step26 plays it again,
            // running.
            Animate(Zezo, "LightStart", /*frozen=*/true);
            MoveBlots("Void", 0.35f);
            break;
        case Step26:
            Animate(Zezo, "LightStart");
            ShowNextText(2);
            break;
        case Step27:
            if (PlayFx("Zezo_Salto", /*ignorePosition=*/true)) Rumble(RambleType::Crash);
            Animate(Zezo, "Light");
            MoveBlots("Void", 0.39f, /*speedFactor=*/0.15f);
            break;
        case Step28: Blaze(); break;
        case Step30:
            DrawCurtain(LoadingColor::White);
            // The song has been paused since the hush in Step24, so it is moved to its new place
            // before it is heard again.
            Audio().SetSongPosition(kSongRelief);
            Audio().FadeInSong();
            Audio().UnpauseSong(/*fadeIn=*/true);
            break;
        default: break;
    }
}

void JX_CutSceneEndGame::EnterEpilogue(LogicState state) {
    JX_GameWorldManager& world = *JX_GameWorldManager::Instance;
    switch (state) {
        case Step31:
            HideAllPacks();
            StopFx("Flower_grab", /*fadeOut=*/true);
            Curtain().Hide();
            JX_HudFocusPointLightSpark::Instance->ForceHide();
            Pack(Desk).ForceShow();
            Pack(ShiningZezo).ForceShow();
            Animate(ShiningZezo, "Light");
            ShowNextText(3);
            break;
        case Step32:
            HideLine(3);
            ShowNextText(4);
            break;
        case Step33:
            PlayFx("Flower_grab2", /*ignorePosition=*/true);
            Pack(Flowers).Show();
            break;
        case Step34: HideLine(4); break;
        case Step35: ShowNextText(4); break;
        case Step36:
            OfferSkip(false);  // nothing can be pressed through the curtain
            HideLine(4);
            // Nothing in this class raises this curtain again: the closing words and the finale
            // run with it drawn, until the next level is loaded.
            Curtain().SetColor(LoadingColor::Black);
            Curtain().Show();
            world.FadeOutSong();
            break;
        case Step37:
            HideAllPacks();
            Pack(Afterword).Show();
            [[fallthrough]];
        // Place 5 serves three lines in turn, shown in steps 37, 39 and 41 and hidden in 38, 40
        // and 42. The Afterword pack stays for the first two.
        case Step39:
        case Step41: ShowNextText(5); break;
        case Step40: Pack(Afterword).Hide(); [[fallthrough]];
        case Step38:
        case Step42: HideLine(5); break;
        case Step43:
            ShowNextText(6);
            PlayFx(kWind, /*ignorePosition=*/true, /*fadeIn=*/true);
            Pack(Finale).Show();
            Animate(Finale, "Final");
            Pack(FinaleFrame).Show();
            break;
        case Step44:
            HideLine(6);
            Pack(Finale).Hide();
            Pack(FinaleFrame).Hide();
            // The song is left paused at its starting place before Step45 loads the next level;
            // the old songs start 7.3 seconds in.
            Audio().SetSongPosition(Audio().OldSongs() ? kOldSongStart : 0);
            Audio().PauseSong();
            Audio().FadeInSong();
            StopFx(kWind, /*fadeOut=*/true);
            break;
        case Step45:
            EndCutScene();
            world.LoadLevel(nextLevel, changeSongBeforeLoadingNextLevel);
            break;
        default: break;
    }
}

void JX_CutSceneEndGame::Surround() {
    HideAllPacks();
    BanishTheVoid();
    for (const Role role : {LastPage, Zezo, Blots}) Pack(role).ForceShow();
    Animate(Zezo, "Idle");
    PlayFx(kWind, /*ignorePosition=*/true, /*fadeIn=*/true);
    Curtain().Hide();

    // It comes from the left, as it always has.
    for (const auto* blot : {"VoidBL", "VoidTL"}) MoveBlots(blot, 0.8f);
    // Puts the blots at their targets without a glide, so the left ones start at 0.8 of their
    // distance. The new target of 0.65 then has them creep in; set before this call, it would be
    // reached in one jump.
    for (const auto blot : Pack(Blots).GetComponentsInChildren<JX_CutSceneScreenVoid>()) blot->ForceToTargetDistance();
    for (const auto* blot : {"VoidBL", "VoidTL"}) MoveBlots(blot, 0.65f);
}

void JX_CutSceneEndGame::Blaze() {
    HideLine(2);
    JX_HudFocusPointLightSpark::Instance->SetFocusPoint({0, 0}, 0, HudAlignment::Center, kBlaze);
    JX_HudFocusPointLightSpark::Instance->Show();
    PlayFx("Teleport", /*ignorePosition=*/true);
    if (PlayFx("Flower_grab", /*ignorePosition=*/true)) Rumble(RambleType::Long);
    MoveBlots("Void", 1);
}

void JX_CutSceneEndGame::HideAllPacks() {
    for (const auto pack : cutSceneScreenPacks) pack->ForceHide();
}

void JX_CutSceneEndGame::MoveBlots(std::string_view prefix, float share, float speedFactor) {
    for (const auto blot : Pack(Blots).GetComponentsInChildren<JX_CutSceneScreenVoid>()) {
        if (!blot->Name().starts_with(prefix)) continue;
        blot->SetTargetDistanceToScreenCenter(share);
        // Set on each call, so the slow 0.15 of Step27 does not linger when Blaze throws the blots
        // back at full speed.
        blot->SetSpeedRelativeFactor(speedFactor);
    }
}

void JX_CutSceneEndGame::Animate(int role, std::string_view animation, bool frozen) {
    const auto screen = Pack(role).GetComponentInChildren<JX_CutSceneScreenWithSpriteWithMultipleAtlas>();
    if (!screen) return engine::LogError("{} has no sprite to play {}", Pack(role).Name(), animation);
    // Thawed first, since an earlier call may have left the screen frozen, as Step25 does before
    // Step26.
    screen->SetFrozen(false);
    screen->Play(animation);
    screen->SetFrozen(frozen);
}
