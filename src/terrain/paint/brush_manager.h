#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/manager.h"
#include "terrain/paint/paint_quad.h"
#include "terrain/terrain_color.h"

namespace engine {
class Mesh;
class Texture;
}  // namespace engine
class JX_Brush;
class JX_LogicParticle;
class JX_Paint;
class JX_TerrainPainter;

inline constexpr std::array kInks{TerrainColor::Red, TerrainColor::Blue, TerrainColor::Brown, TerrainColor::Yellow,
                                  TerrainColor::Green};

/// The player's painting tool: the brushes and their shape, the supply of paint, the pool of paint meshes, and the
/// particles, sounds and pointer that go with painting.
class JX_BrushManager : public JX_Manager {
public:
    static inline Ref<JX_BrushManager> Instance;

    static void Describe(engine::Schema<JX_BrushManager>& schema);

    void OnCreate() override { Instance = this; }
    void OnUpdate() override;
    void Initialize() override;
    void InitializeLevel(int levelNumber);
    void Reset();
    void ReleaseBrushTextures();

    // Colours. Black is the eraser.

    /// A colour that has no brush selects the default one.
    void SetSelectedBrushColor(TerrainColor color);
    TerrainColor GetSelectedBrushTerrainColor() const { return selectedColor; }
    Ref<JX_Brush> GetBrushFromColor(TerrainColor color) const;
    /// Whether the selected profile has found that ink.
    bool HasBrushColor(TerrainColor color) const;
    void ResetAddedPaletteColors();
    void SetZezoAura();
    void UpdateZezoAura();
    void SetZezoWhenNoPalette();

    // The supply, counted in quads.

    void UsePainting(int amount);
    void ReloadPainting(int amount);
    void RefillPainting();
    bool CanPaint() const;
    float GetMaxPainting() const { return maxPainting; }
    /// From 0 to 1.
    float GetRemainingPaintingPercentage() const { return remainingPainting / maxPainting; }

    // The stamp.

    /// In world units.
    Vec2 GetBrushSize() const { return {brushWidth, brushHeight}; }
    Vec2 GetEraserSize() const { return {eraserWidth, eraserHeight}; }
    /// Whether a place, from (0, 0) to (1, 1) across the stamp, lies inside the brush's shape.
    bool GetAlphaMaskValue(float u, float v) const;
    /// One dab of the brush sheet, at random.
    PaintRect CalculateTextureCoords() const;
    /// Each quad lies a little in front of the one before.
    float GetCurrentBrushZ(bool isBorder) const { return currentBrushZ + (isBorder ? borderZDisplacement : 0); }
    void IncrBrushZ() { currentBrushZ += zIncr; }
    void ResetBrushZ() { currentBrushZ = brushZ; }
    Ref<JX_Paint> GetPaintFromPoolOrCreateNewOne();

    /// Shows erased paint flying back to the colour bar.
    void AddRemovingQuad(Vec2 position, TerrainColor color);
    /// True while none is in flight, despite the name.
    bool IsRemovingPaintings() const;

    // Particles and sound.

    void ShowPaintingParticleEffect(Vec2 position, TerrainColor color);
    void HideParticlesEffect();
    bool IsPainting() const { return particlesActive; }
    void ForceWhiteParticle(bool force) { mForceWhite = force; }
    void SetHasPaintedOnMagenta(bool value);
    bool HasPaintedOnMagenta() const { return hasPaintedOnMagenta; }
    bool HasTouchedPaintableLastFrame() const { return hasTouchedPaintableLastFrame; }
    void FinishAllParticles();
    std::string_view GetParticleAnimation(TerrainColor color) const;
    /// Starts a paint particle of the usual, slightly random size times `scale`, turned at random.
    Ref<JX_LogicParticle> CreatePaintParticle(Vec3 position, TerrainColor color, float scale = 1) const;
    const engine::Template& GetPaintParticle() const { return paintParticle; }
    const engine::Template& GetStickedFloorParticle() const { return stickedFloorParticle; }

    // The pointer.

    void UpdateMouse();
    void ChangeMouseVisible(bool visible);
    bool IsMouseVisisble() const { return mMouseVisible; }
    /// With `swapMeshes` the object shows the hold mesh while the button is down.
    void ChangeMouseCursor(Ref<Object> newCursor, bool swapMeshes = false,
                           std::shared_ptr<engine::Mesh> unholdMesh = {}, std::shared_ptr<engine::Mesh> holdMesh = {});
    void ResetMouseCursor();

    TerrainColor defaultBrushColor = TerrainColor::Blue;

    // Strokes. Lengths are in world units unless they say otherwise.
    int brushWidth = 32;
    int brushHeight = 32;
    float brushSeparationFactor = 0.5f;
    float maxBrushDistancePerFrame = 120;  // a longer step is not joined up
    float minPaintDisplacement = 2;        // pixels
    int paintBetweenTerrainsMargin = 10;   // pixels

    // Paint meshes.
    int maxPaintsPerObject = 20;  // quads
    bool paintBordersGraphicsActivated = true;
    float borderScale = 5;  // how much larger than its cell a border quad is
    float borderVarianceX = 1;
    float borderVarianceY = 1;
    float removeBordersExtraQuadSizeFactor = 2;
    float permanentPaintingZDisplacement = -0.1f;
    float removedBrushZ = -13;  // behind the camera
    float recentAddedDecreaseSpeed = 0;
    float minRecentPaintedIncr = 0.05f;
    float recentAddedExtraSizeFactorX = 1;
    float recentAddedExtraSizeFactorY = 1;

    // Paint that is being taken away.
    float removingSpeed = 1;
    float removingDistance = 3;
    float removingPaintingsZ = -8.9f;
    int maxParticlesCreatedWhenRemovingQuad = 6;

    // Particles.
    float brushParticleSize = 50;
    float brushParticlesSizeRandomization = 5;
    float brushParticleEffectZ = -9.5f;

    // Auto-paint zones.
    float flashingAmount = 0.5f;
    float flashSpeed = 1;
    float flashAutoPaintOnVoidDistance = 620;
    int maxNumRepaintsAutopaintPerFrame = 6;

private:
    void CalculateAlphaMask();
    void SetLevelBrushTextures(int world);
    void ChangeRemainingPainting(int amount);

    void ShowMouse();
    Vec3 GetMinigameMouseDisplacement() const;
    void CreatePaintingParticles();
    /// At `largest` less the random part, times `scale`: a smaller particle varies by as much as a full one.
    Ref<JX_LogicParticle> CreatePaintParticleOfSize(Vec3 position, TerrainColor color, float largest,
                                                    float scale = 1) const;

    Ref<JX_Brush> blueBrush;
    Ref<JX_Brush> redBrush;
    Ref<JX_Brush> greenBrush;
    Ref<JX_Brush> brownBrush;
    Ref<JX_Brush> yellowBrush;
    Ref<JX_Brush> eraserBrush;
    TerrainColor selectedColor = TerrainColor::Blue;
    TerrainColor auraColorWhenNoPalette = TerrainColor::Black;

    float maxPainting = 0;
    float remainingPainting = 0;

    int eraserWidth = 96;
    int eraserHeight = 96;
    std::shared_ptr<engine::Texture> brushPhysicsTexture;
    float brushAlphaMaskMinAlpha = 0.1f;
    int alphaMaskResolutionFactor = 2;
    glm::ivec2 alphaMaskSize{};
    std::vector<bool> alphaMask;
    int brushTextureWidth = 8;  // texels of one dab in the sheet
    int brushTextureHeight = 8;
    bool interestingBorder = true;  // dabs vary
    Vec2 brushTextureRelativeSize;
    glm::ivec2 numSprites{};

    float brushZ = -5.7f;
    float zIncr = -1e-5f;
    float borderZDisplacement = -0.095f;
    float currentBrushZ = 0;
    engine::Template paintTemplate;
    int preCreatedPaintsForTerrainPainters = 10;
    std::vector<Ref<JX_Paint>> preCreatedPaintsForTerrainPaintersPool;

    Ref<JX_TerrainPainter> terrainPainter;
    int maxNumberOfRemovingPaintingsAddedPerFrame = 6;
    int currentNumberOfRemovingPaintingsAddedThisFrame = 0;

    engine::Template paintParticle;
    engine::Template stickedFloorParticle;
    float timeBetweenPaintParticles = 0.2f;  // seconds
    float currentTimeBetweenPaintParticles = 0;
    float erasingParticleRelativeSize = 1.3f;
    float particlesMovingSpeed = 100;
    bool particlesActive = false;
    TerrainColor nextParticlesColor = TerrainColor::White;
    Vec2 nextParticlesPosition;
    std::vector<Ref<JX_LogicParticle>> mouseParticles;

    Ref<Object> cursor;
    std::shared_ptr<engine::Mesh> cursorUnhold;
    std::shared_ptr<engine::Mesh> cursorHold;
    Vec3 mouseDisplacementGameCursor;
    Vec3 mouseDisplacementMenuCursor;
    Vec3 mouseDisplacementShyphonithCursor;
    Vec3 mouseDisplacementVaccumoreCursor;

    bool hasPaintedOnMagenta = false;
    bool hasTouchedPaintableLastFrame = false;
    bool mForceWhite = false;
    bool mMouseVisible = false;
};
