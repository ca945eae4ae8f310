/*
 * Opens and folds the palette as a state machine that takes a step at each call of
 * ApplyHudElementEffects. A full round goes from Idle through HidePaletteFolded,
 * ShowPaletteUnfolded, ShowColors, ChoosingColor, HideColors, HidePaletteUnfolded,
 * ShowPaletteFolded and MovingToIdle back to Idle. Slides are waited for with isAnimationDone, and
 * the balls by their scales. Tag and board are one element with its mesh changed, so one has to be
 * out of sight before the other slides in. Requests such as openPalette wait as flags until a
 * state takes them.
 */
#include <algorithm>

#include "framework/world/game_world_manager.h"
#include "hud/palette/hud_color_bar_counter.h"
#include "hud/palette/hud_palette.h"
#include "hud/palette/hud_palette_fast_access.h"
#include "level/zezo/logic_zezo.h"
#include "terrain/paint/brush_manager.h"

void JX_HudPalette::ApplyHudElementEffects() {
    switch (state) {
        case PaletteState::Idle: WaitForTap(); break;
        case PaletteState::HidePaletteFolded:
            // After a swap during the tag's exit there is no board to put away, so
            // ShowPaletteFolded can slide the tag back in at the next call.
            if (isAnimationDone && activatedFastAccess) {
                PlayFx("Close_colors");
                state = PaletteState::ShowPaletteFolded;
            } else if (isAnimationDone) {
                SlideInUnfolded();
            }
            break;
        case PaletteState::ShowPaletteUnfolded:
            // The balls have not grown yet, so HideColors is skipped.
            if (activatedFastAccess) {
                state = PaletteState::HidePaletteUnfolded;
            } else if (isAnimationDone) {
                GrowBalls();
                HandleBalls();
            }
            break;
        case PaletteState::ShowColors:
            // Comes before HandleBalls, which may move on to HideColors; the other way round,
            // ChoosingColor could overwrite a choice just made.
            if (AllColorsHaveFinishedChangingScale()) state = PaletteState::ChoosingColor;
            HandleBalls();
            break;
        case PaletteState::ChoosingColor: HandleBalls(); break;
        case PaletteState::HideColors: ShrinkBalls(); break;
        case PaletteState::HidePaletteUnfolded:
            if (AllColorsHaveFinishedChangingScale()) SlideOutUnfolded(/*playFx=*/true);
            break;
        case PaletteState::ShowPaletteFolded:
            // The board is still sliding out when this state begins. A request to open goes to
            // HidePaletteFolded, which waits for that slide and can then bring the board back
            // without showing the tag.
            if (std::exchange(openPalette, false)) {
                SetSlideTime(paletteFoldedElapsedTime);
                state = PaletteState::HidePaletteFolded;
            } else if (isAnimationDone) {
                SlideInFolded();
            }
            break;
        case PaletteState::MovingToIdle:
            if (isAnimationDone) {
                // Slides that are asked for from elsewhere take the configured time again, not the
                // folding time.
                SetSlideTime(hidePaletteToPaintElapsedTime);
                state = PaletteState::Idle;
            }
            break;
    }
}

void JX_HudPalette::WaitForTap() {
    // Left over from the last round, these would turn the next opening back or fold it at once.
    activatedFastAccess = autoFoldPalette = false;
    if (std::exchange(openPalette, false) || isElementPressUpAndFingerReleased()) {
        SetSlideTime(paletteFoldedElapsedTime);
        Hide();
        PlayFx("Open_colors");
        state = PaletteState::HidePaletteFolded;
    } else if (isElementPressDown()) {
        SetTexturePalette(paletteFoldedFoil);
    } else if (isElementPressUp()) {
        SetTexturePalette(paletteFolded);
    }
}

void JX_HudPalette::SlideInUnfolded() {
    SetSlideTime(paletteUnfoldedElapsedTime);
    SetTexturePalette(paletteTexture);
    // The board keeps no finger, so one that lands on it can slide onto a ball.
    locksFingerWhenTouched = false;
    // Added after SetTexturePalette has worked the displacement out anew, so the extra does not
    // pile up with each opening.
    hideDisplacement.y += additionalPaletteVerticalDisplacement;
    for (const auto bar : Bars()) bar->Disable();
    // Puts the board at its hidden place, so that Show slides it in from there.
    ForceHide();
    Show();
    state = PaletteState::ShowPaletteUnfolded;
}

void JX_HudPalette::SlideOutUnfolded(bool playFx) {
    if (playFx) PlayFx("Close_colors");
    for (const auto ball : colors) ball->Disable();
    SetSlideTime(paletteUnfoldedElapsedTime);
    Hide();
    state = PaletteState::ShowPaletteFolded;
}

void JX_HudPalette::SlideInFolded() {
    SetSlideTime(paletteFoldedElapsedTime);
    SetTexturePalette(paletteFolded);
    locksFingerWhenTouched = true;
    EnableBars();
    ForceHide();
    Show();
    state = PaletteState::MovingToIdle;
}

// The request is taken by WaitForTap, or by ShowPaletteFolded while the board leaves; GrowBalls
// drops it, since the palette is then open. Made while the board is open, it waits and opens the
// palette again after the fold.
void JX_HudPalette::ForceOpenPalette() {
    if (isAddedToHudManager) ForceHide();
    openPalette = true;
}

void JX_HudPalette::SetShowFoldedPaletteState(bool playFx) {
    SlideOutUnfolded(playFx);
    // Cuts short the slide that SlideOutUnfolded has just begun.
    ForceHide();
}

void JX_HudPalette::SetHideColorsState() {
    RestartAutoClose();
    // Choose has just raised this through SetColor. A palette that reopens without passing Idle
    // would otherwise fold at once.
    autoFoldPalette = false;
    state = PaletteState::HideColors;
}

// Forcing the start gives the balls a common size to set out from: one that a press has swollen to
// 1.6 drops to 1 before it shrinks.
void JX_HudPalette::ScaleBalls(float from, float to) {
    for (const auto ball : colors) {
        ball->ForceScale(from);
        ball->SetTargetScale(to);
    }
    JX_HudPaletteFastAccess::Instance->ForceScale(from * scaleFactorForFastAccess);
    JX_HudPaletteFastAccess::Instance->SetTargetScale(to * scaleFactorForFastAccess);
}

void JX_HudPalette::GrowBalls() {
    ScaleBalls(minScale, normalScale);
    for (const auto ball : colors) ball->Enable();
    openPalette = false;
    RestartAutoClose();
    state = PaletteState::ShowColors;
}

void JX_HudPalette::ShrinkBalls() {
    ScaleBalls(normalScale, minScale);
    // A throb is added to normalScale, so a ball that kept it would not shrink away.
    for (const auto ball : colors) ball->DisableAutoScaling();
    state = PaletteState::HidePaletteUnfolded;
}

// A ball off the HUD does not update its scale, so waiting for it could hold the palette in its
// state. Without balls the answer is true.
bool JX_HudPalette::AllColorsHaveFinishedChangingScale() const {
    return std::ranges::all_of(
        colors, [](Ref<JX_HudColor> ball) { return !ball->isAddedToHudManager || ball->HasFinishedChangingScale(); });
}

// At the defaults a ball comes or goes in 1/6 second and swells from 1 to 2 under a finger on the
// open board in 1/3, the random wait not counted.
float JX_HudPalette::GetCurrentGrowSpeed() const {
    const bool comingOrGoing = state == PaletteState::ShowColors || state == PaletteState::HidePaletteUnfolded;
    return comingOrGoing ? showGrowSpeed : clickGrowSpeed;
}

void JX_HudPalette::HandleBalls() {
    for (const auto ball : colors) {
        // Choose changes the state, so the remaining balls and the timer are passed over.
        if (ball->isElementPressUpAndFingerReleased()) return Choose(ball->color);
        if (ball->isElementActivated()) RestartAutoClose();
        if (ball->isElementPressDown()) ball->SetTargetScale(clickScale);
        if (ball->isElementPressUp()) ball->SetTargetScale(normalScale);
    }
    // Folding by itself keeps the present ink. While it is switched off the timer stands still
    // too, because IsTimeToFold is not called.
    if (!disactivateAutoFoldPalette && (autoFoldPalette || IsTimeToFold())) Choose(choosenColor);
}

// Time counts only after the player has tried to jump or move, and touching a ball goes back to
// waiting for that. With the default of 3, the palette folds just over 3 seconds after the first
// attempt. Without a Zezo the count does not start.
bool JX_HudPalette::IsTimeToFold() {
    if (hasTouchedSomethingAfterChoosingColor) {
        elapsedAutoCloseTime += engine::DeltaTime();
    } else if (const auto zezo = JX_GameWorldManager::Instance->GetZezo()) {
        hasTouchedSomethingAfterChoosingColor = zezo->HasTriedToJump() || zezo->HasTriedToMove();
    }
    return elapsedAutoCloseTime > autocloseTime;
}

void JX_HudPalette::RestartAutoClose() {
    hasTouchedSomethingAfterChoosingColor = false;
    elapsedAutoCloseTime = 0;
}

void JX_HudPalette::Choose(TerrainColor color) {
    SetColor(color);
    SetHideColorsState();
}

void JX_HudPalette::PlayFx(std::string_view sound) {
    JX_GameWorldManager::Instance->PlayFx(sound, Owner(), /*ignorePosition=*/true);
}

// Here elapsedTime is how long a slide takes, so the speed has to be worked out again.
void JX_HudPalette::SetSlideTime(float seconds) {
    elapsedTime = seconds;
    CalculateDisplacementSpeed();
}

void JX_HudPalette::Show() {
    JX_HudHideByMoving::Show();
    SlideBars(&JX_HudElement::Show);
}

void JX_HudPalette::Hide() {
    JX_HudHideByMoving::Hide();
    SlideBars(&JX_HudElement::Hide);
}

void JX_HudPalette::ForceHide() {
    JX_HudHideByMoving::ForceHide();
    SlideBars(&JX_HudElement::ForceHide);
}

void JX_HudPalette::SlideBars(void (JX_HudElement::*slide)()) {
    for (const auto bar : Bars()) {
        if (!bar->IsInitialized()) continue;
        // Repeated for each slide, since the time and the hide displacement differ between tag and
        // board.
        bar->SlideLike(*this);
        ((*bar).*slide)();
    }
}

void JX_HudPalette::UpdateDisplacement() {
    JX_HudHideByMoving::UpdateDisplacement();
    const bool isBoardSliding = state == PaletteState::ShowPaletteUnfolded || state == PaletteState::ShowPaletteFolded;
    // 0 in place and 1 when fully hidden: a displacement of 100 out of 400 gives 0.25, so a
    // maximum of 20 degrees tilts the board by 5. The tag stays level.
    const float wayOut = isBoardSliding ? glm::length(currentDisplacement) / glm::length(hideDisplacement) : 0;
    currentRotationDisplacement = maxRotationDisplacement * wayOut;

    if (state == PaletteState::Idle) {
        const JX_BrushManager& brush = *JX_BrushManager::Instance;
        // Nothing is forced here, as SetColor already redraws the bar for a new colour.
        JX_HudColorBarCounter::Instance->SetTextureCounter(brush.GetSelectedBrushTerrainColor(),
                                                           brush.HasTouchedPaintableLastFrame(), /*forceUpdate=*/false);
    }
}

void JX_HudPalette::SetRotation() {
    JX_HudHideByMoving::SetRotation();
    // Follows the base call, so that the tilt comes on top of the rotation made there.
    Owner().Rotate(currentRotationDisplacement);
}
