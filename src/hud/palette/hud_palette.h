#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "hud/elements/hud_hide_by_moving.h"
#include "hud/palette/ink_meshes.h"
#include "hud/palette/palette_state.h"
#include "terrain/terrain_color.h"

class JX_HudColor;
class JX_HudColorBar;

/// The ink chooser. Folded, it is a tag that carries the paint bar; a tap swaps it for a board with a ball for each ink
/// that the player owns. It folds again after a choice, or when the player turns back to the game.
class JX_HudPalette : public JX_HudHideByMoving {
public:
    static inline Ref<JX_HudPalette> Instance;
    static constexpr float normalScale = 1;
    static constexpr float minScale = 0;

    static void Describe(engine::Schema<JX_HudPalette>& schema);
    /// The name of an ink's ball; empty for a colour that is no ink.
    static std::string_view BallName(TerrainColor color);

    void OnCreate() override { Instance = this; }
    void Initialize() override;
    void OnAddedToHudManager() override;
    void OnRemovedFromHudManager() override;
    void Reset() override;
    void ApplyHudElementEffects() override;
    void SetRotation() override;
    void Show() override;
    void Hide() override;
    void ForceHide() override;

    /// Adds the ball of an ink gained during the level.
    void GetNewColor(TerrainColor color);
    void ResetAddedPaletteColors();
    bool HasBrushColor(TerrainColor color) const;
    bool HasAnyColourAdded() const { return !colors.empty(); }
    void SetColor(TerrainColor color);
    /// Selects an ink without the board, once for each time that the palette opens.
    void ActivateFastAccess(TerrainColor color);
    TerrainColor GetCurrentColor() const { return choosenColor; }
    /// The ink before the present one, the eraser left out.
    TerrainColor GetLastColor() const { return lastColor; }
    TerrainColor GetLastColorBlackIncluded() const { return lastColorBlackIncluded; }

    void ForceOpenPalette();
    void AutoFoldPalette() { autoFoldPalette = true; }
    void SetEnableAutoFoldPalette(bool enable) { disactivateAutoFoldPalette = !enable; }
    void SetHideColorsState();
    /// Folds at once, without waiting for the balls.
    void SetShowFoldedPaletteState(bool playFx);
    PaletteState GetPaletteState() const { return state; }
    bool GetIsUnFolded() const { return state == PaletteState::ChoosingColor; }
    bool GetIsFolded() const { return state == PaletteState::Idle; }

    void SetRemainingPainting(float fraction);
    void ShowNoMorePaintingsLeft(bool activated, bool force);
    void SetAutoScaling(float factor, float speed);
    void DisableAutoScaling();
    float GetCurrentGrowSpeed() const;

    float maxBallRandomWaitTime = 0;  // seconds

protected:
    void UpdateDisplacement() override;

private:
    static std::array<Ref<JX_HudColorBar>, 2> Bars();

    void AddColorToHud(TerrainColor color);
    void SetInitialTexture();
    void SetTexturePalette(const HudMesh& mesh);
    void SetSlideTime(float seconds);
    void SlideBars(void (JX_HudElement::*slide)());
    void EnableBars();
    void PlayFx(std::string_view sound);

    void WaitForTap();
    void SlideInUnfolded();
    void SlideOutUnfolded(bool playFx);
    void SlideInFolded();
    void ScaleBalls(float from, float to);
    void GrowBalls();
    void ShrinkBalls();
    void HandleBalls();
    bool IsTimeToFold();
    void Choose(TerrainColor color);
    void RestartAutoClose();
    bool AllColorsHaveFinishedChangingScale() const;

    std::vector<Ref<JX_HudColor>> colors;
    std::vector<TerrainColor> currentColors;
    TerrainColor lastColor = TerrainColor::Blue;
    TerrainColor lastColorBlackIncluded = TerrainColor::Blue;

    Ref<JX_HudElementTextured> noMorePaintingsTexture;
    HudMesh paletteFolded;
    HudMesh paletteFoldedFoil;
    HudMesh paletteTexture;
    InkMeshes emptyTextures;

    // Seconds.
    float paletteFoldedElapsedTime = 0.1f;
    float paletteUnfoldedElapsedTime = 0.1f;
    float hidePaletteToPaintElapsedTime = 0;
    float autocloseTime = 3;
    float elapsedAutoCloseTime = 0;

    float showGrowSpeed = 6;  // scale a second
    float clickGrowSpeed = 3;
    float clickScale = 2;
    float scaleFactorForFastAccess = 0.5f;
    float additionalPaletteVerticalDisplacement = 100;
    Vec3 maxRotationDisplacement;  // degrees of tilt when the board is fully out
    Vec3 currentRotationDisplacement;

    bool openPalette = false;
    bool activatedFastAccess = false;
    bool autoFoldPalette = false;
    bool disactivateAutoFoldPalette = false;
    bool hasTouchedSomethingAfterChoosingColor = false;

    PaletteState state = PaletteState::Idle;
    TerrainColor choosenColor = TerrainColor::Blue;
};
