#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/engine.h"
#include "framework/quad.h"
#include "terrain/ground/terrain_hits.h"
#include "terrain/ground/terrain_position.h"
#include "terrain/ground/terrain_texture_reader.h"
#include "terrain/paint/remove_paintings_mode.h"
#include "terrain/physics/direction.h"

namespace engine {
class Texture;
}
class JX_TerrainPainter;
struct BrushStamp;
struct PaintRemoval;
struct StampArea;
struct StampResult;

/// One rectangle of a level's ground, as large as its object's scale and made of one cell per pixel of its physics
/// texture. It tells bodies what they hit, and takes paint. Its cells exist only while it holds a reader.
class JX_Terrain : public engine::Component {
public:
    static void Describe(engine::Schema<JX_Terrain>& schema);

    void OnUpdate() override;

    // The level's set of pieces.

    void Initialize();
    void AddConnection(Ref<JX_Terrain> connectedTerrain) { terrainConnections.push_back(connectedTerrain); }
    std::span<const Ref<JX_Terrain>> GetConnections() const { return terrainConnections; }
    /// Lists this piece and then its neighbours, breadth first, up to `count` in all.
    void PrecalculateNearestTerrains(int count);
    std::span<const Ref<JX_Terrain>> GetNearestTerrains() const { return nearestTerrains; }

    // Reading.

    TerrainTextureReader* GetTerrainReader() const { return terrainReader; }
    void SetTextureReader(TerrainTextureReader* reader) { terrainReader = reader; }
    bool IsReaded() const { return terrainReader && terrainReader->IsReaded(); }
    void ForceLoadEntireTerrain();
    const engine::Image& GetPhysicsTexture() const;
    TerrainInfo::SlopeWindow GetSlopeWindow() const;
    /// Writes the paint that has outlived the last reader into the cells of a new one.
    void PrepareTerrainPaintingsMatrix();

    // Pixels and the world.

    int GetWidthInPixels() const { return size.x; }
    int GetHeightInPixels() const { return size.y; }
    /// How many columns a box's side lies from its centre.
    int GetHalfWidthInPixels(float objectWidth) const {
        return engine::RoundToInt(worldToTerrainPixelFactor.x * objectWidth * 0.5f);
    }
    Vec3 GetMinPosition() const { return quad.GetBottomLeftPosition(); }
    Vec3 GetMaxPosition() const { return quad.GetTopRightPosition(); }
    int CorrectX(int x) const { return std::clamp(x, 0, size.x - 1); }
    int CorrectY(int y) const { return std::clamp(y, 0, size.y - 1); }
    float CalculateTerrainX(int pixelX) const;
    float CalculateTerrainH(int pixelH) const;
    /// The pixel under a world point, wherever that lies.
    glm::ivec2 ToPixel(Vec2 position) const { return (position - Vec2(GetMinPosition())) * worldToTerrainPixelFactor; }
    /// The cells that an area covers, clamped into the piece.
    CellRect ToCells(const JX_Quad& area) const;
    /// Carries a cell that lies beyond this piece onto the near edge of a read neighbour, or else onto this piece's.
    TerrainPosition CalculateProperTerrainPositions(TerrainPosition position) const;

    // What a box meets, on a read piece. x is the column of its centre and y the row of its bottom; sizes and
    // heights are in world units.

    SideHit CanAdvanceRight(int x0, int x1, int y, bool wasOnTerrain, Vec2 objectSize) const;
    SideHit CanAdvanceLeft(int x0, int x1, int y, bool wasOnTerrain, Vec2 objectSize) const;
    FloorHit CheckFloor(int x, int y0, int y1, bool wasOnTerrain, Vec2 objectSize, float maxBorderDifference) const;
    /// The same for a box whose centre column x lies beyond a side of this piece, over a gap of the piece there.
    FloorHit CheckFloorBeside(int x, int y0, int y1, bool wasOnTerrain, Vec2 objectSize) const;
    RoofHit CheckRoof(int x, int y0, int y1, Vec2 objectSize) const;
    /// The same for a box whose centre column x lies beyond a side of this piece: only the part over it is tested.
    RoofHit CheckRoofBeside(int x, int y0, int y1, Vec2 objectSize) const;

    // Colours, on a read piece.

    /// The cell is clamped into the piece.
    TerrainColor GetColor(int x, int y) const { return terrainReader->GetTerrainColor(CorrectX(x), CorrectY(y)); }
    /// Whether an area of the quad's size around the pixel holds that many cells of the colour, judged by samples.
    bool CountNumberOfPaintings(int requiredNumberOfPaintings, TerrainColor colorToCheck, Vec2 terrainPixel,
                                const JX_Quad& checkPaintingQuad, int spacing) const;
    bool HasPaintingInsideRadium(Vec3 center, float radium) const;
    bool HasBeenPainted() const { return hasBeenPainted; }
    bool HasPaintedBrownLastFrame() const { return hasPaintedBrownLastFrame; }

    // Painting. The sprite colour is that of the particles at the brush.

    /// Joins a point of the player's stroke to the last one; true when the stroke is on paintable cells.
    bool PaintTouch(glm::ivec2 pixel, bool newLine, bool touchedPaintableLastTime, TerrainColor& paintSpriteColor,
                    TerrainColor lastSpriteColor);
    StampResult PaintBrush(glm::ivec2 pixel, const BrushStamp& stamp, TerrainColor& paintSpriteColor);
    bool RemovePaintings(RemovePaintingsMode mode, PaintRemoval removal);
    bool RemovePaintingsOutside(RemovePaintingsMode mode, PaintRemoval removal);

    void PreReset();
    void Reset();

    int id = -1;  // index in the level's list of pieces
    JX_Quad quad;
    Vec2 worldToTerrainPixelFactor;
    Vec2 terrainPixelToWorldFactor;

private:
    /// The columns that a box tests against floors and roofs.
    struct Footprint {
        int center;
        int first;
        int last;
        int width;
    };

    std::optional<TerrainPosition> CarryAcross(Direction side, TerrainPosition position) const;

    const TerrainInfo& Runs() const { return terrainReader->GetTerrainInfo(); }
    SideHit CanAdvance(int step, int x0, int x1, int y, bool wasOnTerrain, Vec2 objectSize) const;
    void CheckWalkInto(int x, int y, int step, int height, SideHit& hit) const;
    std::optional<int> FindSlopeContact(int x, int y, int step, int contactY) const;
    void CheckIfFits(int x, int y, int height, SideHit& hit) const;
    Footprint GetFootprint(int x, float objectWidth) const;
    /// Only the part over this piece, if any, of the footprint of a box centred beyond one of its sides.
    std::optional<Footprint> GetFootprintBeside(int x, float objectWidth) const;
    FloorHit ScanForFloor(const Footprint& footprint, int y0, int y1) const;
    FloorHit FinishFloor(bool wasOnTerrain, FloorHit& hit) const;
    void SettleOnLedge(int y0, FloorHit& hit) const;
    RoofHit CheckRoofOver(const Footprint& footprint, int y0, int y1, Vec2 objectSize) const;
    /// The solid cell that blocks a row under the footprint, if any.
    std::optional<glm::ivec2> FindSolidInLine(const Footprint& footprint, int y) const;
    void SettleOnFloor(int centerX, int y0, float maxBorderDifference, FloorHit& hit) const;
    /// `uphill` is 1 for ground that rises to the right, and -1 for the left.
    bool IsTooSteep(int uphill, int angle, glm::ivec2 underfoot) const;

    bool IsWorthPainting(glm::ivec2 pixel) const;
    StampResult PaintLine(glm::ivec2 from, glm::ivec2 to, TerrainColor& paintSpriteColor);
    StampResult Stamp(glm::ivec2 pixel, const BrushStamp& stamp, TerrainColor& paintSpriteColor);
    StampResult Erase(const StampArea& area, const BrushStamp& stamp, JX_TerrainPainter& painter);
    void Spill(glm::ivec2 pixel, const CellRect& cells, int reach, BrushStamp stamp, TerrainColor& paintSpriteColor);
    void FinishStamps(const BrushStamp& stamp, int changed);
    int RestoreCells(const CellRect& cells);
    /// Writes the paint that is shown back into the cells of an area (an unset one means all), then drops the quads
    /// there that no longer lie on their colour. Returns the number of border quads dropped.
    int RepaintAll(bool usePaintings, const JX_Quad& area);
    void WritePaintIntoCells(const JX_Quad& area);

    void UpdateDebugView();

    std::shared_ptr<engine::Texture> physicsTexture;
    float debugDisplacement = 1.88f;
    float updateDebugTime = 5;  // seconds

    bool isInitialized = false;
    glm::ivec2 size{};
    Ref<JX_TerrainPainter> terrainPainter;
    std::vector<Ref<JX_Terrain>> terrainConnections;
    std::vector<Ref<JX_Terrain>> nearestTerrains;

    glm::ivec2 lastPixel{};
    glm::ivec2 lastPaintablePixel{};
    JX_Quad totalRemovePaintQuad;  // erased and not yet repainted
    bool hasBeenPainted = false;
    bool hasPaintedBrown = false;
    bool hasPaintedBrownLastFrame = false;

    bool isDebuggingPhysics = false;
    float elapsedTimeSinceLastDebugUpdate = 0;

    TerrainTextureReader* terrainReader = nullptr;
};
