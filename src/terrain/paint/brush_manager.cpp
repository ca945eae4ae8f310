/*
 * Keeps the chosen brush colour, the supply of paint and the brush's shape and textures, and
 * leaves the painting itself to the terrain painter. Initialize builds the alpha mask and readies
 * the painter, InitializeLevel fills the pool of paints and loads the world's sheets, and Reset
 * clears the paintings and refills the supply. Colour changes go to the Zezo's aura, supply
 * changes to the palette's bar. OnUpdate runs the painter and renews the per-frame count that
 * AddRemovingQuad uses up.
 */
#include "terrain/paint/brush_manager.h"

#include "engine/graphics/texture.h"
#include "engine/io/display.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "hud/palette/hud_color_bar_counter.h"
#include "hud/palette/hud_palette.h"
#include "level/zezo/logic_zezo.h"
#include "level/zezo/logic_zezo_aura.h"
#include "services/profiles/game_event.h"
#include "terrain/paint/brush.h"
#include "terrain/paint/level_brushes.h"
#include "terrain/paint/terrain_painter.h"
#include "terrain/physics/physics_manager.h"

namespace {

/// The event of finding a brush; none for a colour that has no brush.
std::optional<GameEvent> EventOfFinding(TerrainColor color) {
    // Doubles as the test for a colour that can be selected: White, for one, has no event and so
    // no brush.
    switch (color) {
        case TerrainColor::Black: return GameEvent::GetEraserColor;
        case TerrainColor::Blue: return GameEvent::GetBlueColor;
        case TerrainColor::Red: return GameEvent::GetRedColor;
        case TerrainColor::Green: return GameEvent::GetGreenColor;
        case TerrainColor::Yellow: return GameEvent::GetYellowColor;
        case TerrainColor::Brown: return GameEvent::GetBrownColor;
        default: return std::nullopt;
    }
}

/// A world's own version of a template, or else the first world's.
engine::Template LoadForWorld(std::string_view name, int world) {
    // "Brushes" in world 3 looks for "BrushesWorld03" and, if that does not load, takes
    // "BrushesWorld01".
    const engine::Template own = engine::Template::Load(fmt::format("{}World0{}", name, world));
    return own ? own : engine::Template::Load(fmt::format("{}World01", name));
}

Ref<JX_LogicZezoAura> Aura() {
    const Ref<JX_LogicZezo> zezo = JX_GameWorldManager::Instance->GetZezo();
    return zezo ? zezo->GetAura() : nullptr;
}

void TintAura(TerrainColor color) {
    if (const auto aura = Aura()) aura->SetColor(color);
}

}  // namespace

void JX_BrushManager::Describe(engine::Schema<JX_BrushManager>& schema) {
    schema.Field("defaultBrushColor", &JX_BrushManager::defaultBrushColor)
        .Field("auraColorWhenNoPalette", &JX_BrushManager::auraColorWhenNoPalette)
        .Required("blueBrush", &JX_BrushManager::blueBrush)
        .Required("redBrush", &JX_BrushManager::redBrush)
        .Required("greenBrush", &JX_BrushManager::greenBrush)
        .Required("brownBrush", &JX_BrushManager::brownBrush)
        .Required("yellowBrush", &JX_BrushManager::yellowBrush)
        .Required("eraserBrush", &JX_BrushManager::eraserBrush)
        .Field("maxPainting", &JX_BrushManager::maxPainting)
        .Field("brushWidth", &JX_BrushManager::brushWidth)
        .Field("brushHeight", &JX_BrushManager::brushHeight)
        .Field("eraserWidth", &JX_BrushManager::eraserWidth)
        .Field("eraserHeight", &JX_BrushManager::eraserHeight)
        .Field("brushSeparationFactor", &JX_BrushManager::brushSeparationFactor)
        .Field("maxBrushDistancePerFrame", &JX_BrushManager::maxBrushDistancePerFrame)
        .Field("minPaintDisplacement", &JX_BrushManager::minPaintDisplacement)
        .Field("paintBetweenTerrainsMargin", &JX_BrushManager::paintBetweenTerrainsMargin)
        .Required("brushPhysicsTexture", &JX_BrushManager::brushPhysicsTexture)
        .Field("brushAlphaMaskMinAlpha", &JX_BrushManager::brushAlphaMaskMinAlpha)
        .Field("alphaMaskResolutionFactor", &JX_BrushManager::alphaMaskResolutionFactor)
        .Field("brushTextureWidth", &JX_BrushManager::brushTextureWidth)
        .Field("brushTextureHeight", &JX_BrushManager::brushTextureHeight)
        .Field("interestingBorder", &JX_BrushManager::interestingBorder)
        .Required("paintTemplate", &JX_BrushManager::paintTemplate)
        .Field("preCreatedPaintsForTerrainPainters", &JX_BrushManager::preCreatedPaintsForTerrainPainters)
        .Field("maxPaintsPerObject", &JX_BrushManager::maxPaintsPerObject)
        .Field("paintBordersGraphicsActivated", &JX_BrushManager::paintBordersGraphicsActivated)
        .Field("borderScale", &JX_BrushManager::borderScale)
        .Field("borderVarianceX", &JX_BrushManager::borderVarianceX)
        .Field("borderVarianceY", &JX_BrushManager::borderVarianceY)
        .Field("removeBordersExtraQuadSizeFactor", &JX_BrushManager::removeBordersExtraQuadSizeFactor)
        .Field("brushZ", &JX_BrushManager::brushZ)
        .Field("zIncr", &JX_BrushManager::zIncr)
        .Field("borderZDisplacement", &JX_BrushManager::borderZDisplacement)
        .Field("permanentPaintingZDisplacement", &JX_BrushManager::permanentPaintingZDisplacement)
        .Field("removedBrushZ", &JX_BrushManager::removedBrushZ)
        .Field("recentAddedDecreaseSpeed", &JX_BrushManager::recentAddedDecreaseSpeed)
        .Field("minRecentPaintedIncr", &JX_BrushManager::minRecentPaintedIncr)
        .Field("recentAddedExtraSizeFactorX", &JX_BrushManager::recentAddedExtraSizeFactorX)
        .Field("recentAddedExtraSizeFactorY", &JX_BrushManager::recentAddedExtraSizeFactorY)
        .Field("removingSpeed", &JX_BrushManager::removingSpeed)
        .Field("removingDistance", &JX_BrushManager::removingDistance)
        .Field("removingPaintingsZ", &JX_BrushManager::removingPaintingsZ)
        .Field("maxNumberOfRemovingPaintingsAddedPerFrame", &JX_BrushManager::maxNumberOfRemovingPaintingsAddedPerFrame)
        .Field("maxParticlesCreatedWhenRemovingQuad", &JX_BrushManager::maxParticlesCreatedWhenRemovingQuad)
        .Field("brushParticleSize", &JX_BrushManager::brushParticleSize)
        .Field("brushParticlesSizeRandomization", &JX_BrushManager::brushParticlesSizeRandomization)
        .Field("brushParticleEffectZ", &JX_BrushManager::brushParticleEffectZ)
        .Field("timeBetweenPaintParticles", &JX_BrushManager::timeBetweenPaintParticles)
        .Field("erasingParticleRelativeSize", &JX_BrushManager::erasingParticleRelativeSize)
        .Field("particlesMovingSpeed", &JX_BrushManager::particlesMovingSpeed)
        .Field("flashingAmount", &JX_BrushManager::flashingAmount)
        .Field("flashSpeed", &JX_BrushManager::flashSpeed)
        .Field("flashAutoPaintOnVoidDistance", &JX_BrushManager::flashAutoPaintOnVoidDistance)
        .Field("maxNumRepaintsAutopaintPerFrame", &JX_BrushManager::maxNumRepaintsAutopaintPerFrame)
        .Field("mouseDisplacementGameCursor", &JX_BrushManager::mouseDisplacementGameCursor)
        .Field("mouseDisplacementMenuCursor", &JX_BrushManager::mouseDisplacementMenuCursor)
        .Field("mouseDisplacementShyphonithCursor", &JX_BrushManager::mouseDisplacementShyphonithCursor)
        .Field("mouseDisplacementVaccumoreCursor", &JX_BrushManager::mouseDisplacementVaccumoreCursor)
        .Rule("needs a supply of paint", [](const JX_BrushManager& manager) { return manager.maxPainting > 0; })
        .On(msg::EndLevel, &JX_BrushManager::FinishAllParticles);
}

void JX_BrushManager::Initialize() {
    JX_Manager::Initialize();
    CalculateAlphaMask();
    cursor = Owner().FindChild("MousePointer");
    // Without a Zezo this tints nothing; InitializeLevel sets the aura again.
    SetSelectedBrushColor(defaultBrushColor);
    // Doubled in place, so a second call would double both speeds again. This one must be changed
    // before the painter receives it below.
    removingSpeed *= 2;
    recentAddedDecreaseSpeed *= 2;
    terrainPainter = GetComponent<JX_TerrainPainter>();
    terrainPainter->InitializeTerrainPainter(removingSpeed, removingDistance);
}

void JX_BrushManager::InitializeLevel(int levelNumber) {
    // Drops what the last level left over. Paints are then created up front, so that
    // GetPaintFromPoolOrCreateNewOne need not create them during play until the pool runs out.
    preCreatedPaintsForTerrainPaintersPool.clear();
    for (int i = 0; i < preCreatedPaintsForTerrainPainters; ++i) {
        preCreatedPaintsForTerrainPaintersPool.push_back(JX_Paint::Create(paintTemplate));
    }
    // Level 305 belongs to world 3.
    SetLevelBrushTextures(levelNumber / 100);
    SetZezoAura();
    FinishAllParticles();
}

void JX_BrushManager::SetLevelBrushTextures(int world) {
    const engine::Template brushes = LoadForWorld("Brushes", world);
    const JX_LevelBrushes& sheets = *brushes->GetComponent<JX_LevelBrushes>();
    // Each colour in kInks needs a brush, as the result is used untested.
    for (const TerrainColor ink : kInks) GetBrushFromColor(ink)->SetLevelBrushTexture(sheets);

    // The green sheet gives the layout for all inks, so their sheets must share its size and grid.
    const engine::Texture& sheet = *sheets.GetBrushTexture(TerrainColor::Green);
    const Vec2 sheetSize(sheet.Width(), sheet.Height());
    const Vec2 dabSize(brushTextureWidth, brushTextureHeight);
    // A sheet of 512 by 256 with dabs of 128 by 128 gives a relative size of (0.25, 0.5) and 4 by
    // 2 sprites.
    brushTextureRelativeSize = dabSize / sheetSize;
    numSprites = sheetSize / dabSize;

    paintParticle = LoadForWorld("PaintParticle", world);
    stickedFloorParticle = LoadForWorld("StickedFloorParticle", world);
}

void JX_BrushManager::ReleaseBrushTextures() {
    for (const TerrainColor ink : kInks) GetBrushFromColor(ink)->ReleaseBrushMaterial();
}

void JX_BrushManager::Reset() {
    terrainPainter->DeletePaintings();
    currentNumberOfRemovingPaintingsAddedThisFrame = 0;
    RefillPainting();
    ResetBrushZ();

    // A colour whose brush has not been found gives way to auraColorWhenNoPalette; if that has no
    // brush either, SetSelectedBrushColor falls back to the default.
    SetSelectedBrushColor(HasBrushColor(selectedColor) ? selectedColor : auraColorWhenNoPalette);
    // Must follow the selection, which gives the aura its new colour.
    if (const auto aura = Aura()) aura->ForceToTargetColor();

    hasPaintedOnMagenta = hasTouchedPaintableLastFrame = mForceWhite = false;
    HideParticlesEffect();
    // Starts at the full interval, so the first particle need not wait.
    currentTimeBetweenPaintParticles = timeBetweenPaintParticles;
    mMouseVisible = true;
    cursorHold = cursorUnhold = nullptr;
}

void JX_BrushManager::OnUpdate() {
    // Comes before the early return, so the pointer is hidden even while updates are held back.
    engine::GetDisplay().showsPointer = false;
    if (!canStartUpdating) return;

    terrainPainter->ApplyChanges();
    terrainPainter->UpdatePaintings();
    currentNumberOfRemovingPaintingsAddedThisFrame = 0;
    hasTouchedPaintableLastFrame = JX_PhysicsManager::Instance->HasTouchedPaintableLastFrame();
    // Counts up to the interval and stops there, so a long pause saves up no more than one
    // interval.
    currentTimeBetweenPaintParticles =
        std::min(currentTimeBetweenPaintParticles + engine::DeltaTime(), timeBetweenPaintParticles);
}

void JX_BrushManager::SetSelectedBrushColor(TerrainColor color) {
    selectedColor = EventOfFinding(color) ? color : defaultBrushColor;
    TintAura(selectedColor);
}

// Goes by each brush's own paintColor, not by the field it sits in, and the first match wins. A
// colour that no brush has is logged and gives null.
Ref<JX_Brush> JX_BrushManager::GetBrushFromColor(TerrainColor color) const {
    for (const Ref<JX_Brush> brush : {blueBrush, redBrush, greenBrush, brownBrush, yellowBrush, eraserBrush}) {
        if (brush->paintColor == color) return brush;
    }
    engine::LogError("Error: selected brush not found {}", engine::NameOf(color));
    return nullptr;
}

// A brush counts as owned once the event of finding it has happened, so no list of brushes is kept
// here. A colour without such an event is logged and counts as not owned.
bool JX_BrushManager::HasBrushColor(TerrainColor color) const {
    const std::optional<GameEvent> event = EventOfFinding(color);
    if (!event) engine::LogError("Error: selected brush not found");
    return event && JX_GameWorldManager::Instance->EventHappened(*event);
}

void JX_BrushManager::ResetAddedPaletteColors() {
    JX_HudPalette::Instance->ResetAddedPaletteColors();
    SetSelectedBrushColor(defaultBrushColor);
}

// Unlike UpdateZezoAura, this ignores whether the palette is in the HUD, and it forces the aura to
// its target.
void JX_BrushManager::SetZezoAura() {
    TintAura(selectedColor);
    if (const auto aura = Aura()) aura->ForceToTargetColor();
}

void JX_BrushManager::UpdateZezoAura() {
    TintAura(JX_HudPalette::Instance->isAddedToHudManager ? selectedColor : auraColorWhenNoPalette);
}

void JX_BrushManager::SetZezoWhenNoPalette() {
    TintAura(auraColorWhenNoPalette);
}

void JX_BrushManager::UsePainting(int amount) {
    ChangeRemainingPainting(-amount);
}

void JX_BrushManager::ReloadPainting(int amount) {
    ChangeRemainingPainting(amount);
}

void JX_BrushManager::ChangeRemainingPainting(int amount) {
    if (amount == 0) return;
    // With 5 left, using 8 stops at 0, and a reload stops at maxPainting. The rule that
    // maxPainting is above 0 keeps the two limits of std::clamp in order.
    remainingPainting = std::clamp(remainingPainting + static_cast<float>(amount), 0.0f, maxPainting);
    // The eraser's bar is always full.
    JX_HudPalette& palette = *JX_HudPalette::Instance;
    // With the eraser showing, the supply has still changed; the bar alone is left as it is.
    if (palette.GetCurrentColor() != TerrainColor::Black)
        palette.SetRemainingPainting(GetRemainingPaintingPercentage());
}

void JX_BrushManager::RefillPainting() {
    // Needs no test for the eraser, since a full bar is right for it and for the inks alike.
    remainingPainting = maxPainting;
    JX_HudPalette::Instance->SetRemainingPainting(1);
}

bool JX_BrushManager::CanPaint() const {
    // Erasing works with an empty supply, but without the palette neither the inks nor the eraser
    // do.
    return JX_HudPalette::Instance->isAddedToHudManager &&
           (remainingPainting > 0 || selectedColor == TerrainColor::Black);
}

void JX_BrushManager::CalculateAlphaMask() {
    const engine::Image& shape = brushPhysicsTexture->Pixels();
    // A brush of 10 by 10 with a factor of 2 gives a mask of 20 by 20, stored row by row as
    // GetAlphaMaskValue expects.
    alphaMaskSize = glm::ivec2(brushWidth, brushHeight) * alphaMaskResolutionFactor;
    alphaMask.clear();
    for (int row = 0; row < alphaMaskSize.y; ++row) {
        for (int column = 0; column < alphaMaskSize.x; ++column) {
            // Multiplies before it divides, or integer division would give texel 0 throughout.
            // With 20 columns over 64 texels, column 19 reads texel 19 * 64 / 20 = 60.
            const engine::Pixel texel =
                shape.At(column * shape.width / alphaMaskSize.x, row * shape.height / alphaMaskSize.y);
            // The limit itself is left out: at 0.5, an alpha of 128 (0.502) counts and 127 (0.498)
            // does not.
            alphaMask.push_back(static_cast<float>(texel.a) / 255 > brushAlphaMaskMinAlpha);
        }
    }
}

bool JX_BrushManager::GetAlphaMaskValue(float u, float v) const {
    // Scales 0 to 1 onto the first to the last cell: in a mask of 20 by 20, (0.5, 1) becomes (9,
    // 19), index 9 + 20 * 19 = 389. Callers must keep u and v within 0 to 1, as the test below
    // covers the list as a whole: u = 1.2 at v = 0 gives index 22, a cell of the next row.
    const glm::ivec2 sample = Vec2(alphaMaskSize - 1) * Vec2(u, v);
    const int index = sample.x + alphaMaskSize.x * sample.y;
    return index >= 0 && index < std::ssize(alphaMask) && alphaMask[static_cast<std::size_t>(index)];
}

PaintRect JX_BrushManager::CalculateTextureCoords() const {
    // Without interestingBorder the last sprite of row 0 is used: of 4 by 2 sprites that is cell
    // (3, 0), hence (0.75, 0) to (1, 0.5).
    Vec2 cell(numSprites.x - 1, 0);
    if (interestingBorder) cell = Vec2{engine::RandomInt(0, numSprites.x), engine::RandomInt(0, numSprites.y)};
    return {cell * brushTextureRelativeSize, (cell + 1.0f) * brushTextureRelativeSize};
}

Ref<JX_Paint> JX_BrushManager::GetPaintFromPoolOrCreateNewOne() {
    while (!preCreatedPaintsForTerrainPaintersPool.empty()) {
        const Ref<JX_Paint> paint = preCreatedPaintsForTerrainPaintersPool.back();
        preCreatedPaintsForTerrainPaintersPool.pop_back();
        // A pooled paint may be gone by now; such an entry is dropped and the next one tried.
        if (paint) return paint;
    }
    return JX_Paint::Create(paintTemplate);
}

void JX_BrushManager::AddRemovingQuad(Vec2 position, TerrainColor color) {
    // Quads beyond the frame's quota are dropped, not put off, so a large erasure shows just some
    // of them. OnUpdate sets the count back to 0.
    if (currentNumberOfRemovingPaintingsAddedThisFrame > maxNumberOfRemovingPaintingsAddedPerFrame) return;
    ++currentNumberOfRemovingPaintingsAddedThisFrame;
    terrainPainter->PaintRemovingQuad(color, false, position, &JX_HudColorBarCounter::Instance->Owner());
}

bool JX_BrushManager::IsRemovingPaintings() const {
    return terrainPainter->IsEmpty();
}
