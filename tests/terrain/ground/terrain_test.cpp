/*
 * Tests the queries that a piece of ground answers about its cells: their codes, and the walls,
 * steps, floors and roofs that a moving box meets. Most tests build a small ground out of blocks
 * and ask the piece directly, with no body and no frames in between. Columns and rows go in as
 * cells of 2 units, while box sizes and the heights that come back are in world units. The last
 * test loads whole pieces, to see which of them become neighbours.
 */
#include "terrain/ground/terrain.h"

#include <gmock/gmock.h>

#include "support/arena.h"
#include "support/easel.h"
#include "support/game_test.h"
#include "terrain/physics/physics_manager.h"

namespace {

using enum TerrainColor;

/// The piece above and to the right of the origin, in which a pixel is half the world position.
class TerrainTest : public GameTest {
protected:
    JX_Terrain& Load(const Ground& ground) {
        Arena::Load(Game(), ground);
        return *Easel::PieceAt({1, 1});
    }

    static constexpr Vec2 kBody{20, 20};
    const Ground floor = Block({0, 0}, {480, 40});
};

TEST(TerrainCellTest, PixelsTakeTheNearestOfFourColours) {
    // The first pixel has an alpha of 0 and still gets the code of black, so transparency plays no
    // part. A channel of 127 is one step nearer to 0 than to 255, which makes the second pixel
    // black and the third one's green count as none.
    const std::pair<engine::Pixel, int> cases[] = {{{10, 20, 0, 0}, 11},
                                                   {{127, 127, 127}, 11},
                                                   {{255, 127, 255}, 71},
                                                   {{250, 240, 255}, 1},
                                                   {{0, 255, 255, 255}, 3}};
    for (const auto& [pixel, code] : cases) EXPECT_EQ(TerrainTextureReader::BasicColorToChar(pixel).Code(), code);
}

TEST_F(TerrainTest, CellsNextToAirOrMagentaAreBorders) {
    Play("start PaintYard\nuntil ready");
    const JX_Terrain& piece = *Easel::PieceAt({600, 100});
    // Solid ground has the code 11 inside and 10 at a border, and magenta 71 and 70 in the same
    // way. The cells at 601 and 871 lie at the same height, but the second has cyan rather than
    // air above it and so is no border.
    const std::pair<Vec2, int> cases[] = {
        {{601, 79}, 10}, {{601, 77}, 11}, {{601, 81}, 1},  {{601, 1}, 11},  {{699, 61}, 10},
        {{741, 79}, 70}, {{871, 79}, 11}, {{871, 101}, 3}, {{871, 119}, 2},
    };
    for (const auto& [point, code] : cases) {
        const glm::ivec2 pixel = piece.ToPixel(point);
        EXPECT_EQ(piece.GetTerrainReader()->GetTerrainSettings(pixel.x, pixel.y).Code(), code)
            << point.x << ", " << point.y;
    }
}

TEST_F(TerrainTest, AStepOneCellAboveTheLimitIsAWall) {
    // The limit is 50 units, and the floor's top is at 40.
    const JX_Terrain& piece = Load(floor | Block({100, 0}, {140, 92}) | Block({300, 0}, {340, 46}));
    // Column 40 is x = 80, so a box 20 wide has its leading edge at 90 and is asked to take it to
    // 106. The block at 100 rises to 92, which is 52 above the floor, and the box's centre is
    // stopped at 100 - 10 = 90.
    const SideHit right = piece.CanAdvanceRight(40, 48, 20, true, kBody);
    EXPECT_TRUE(right.blocked);
    EXPECT_EQ(right.terrainX, 90);
    EXPECT_EQ(right.color, Black);
    EXPECT_TRUE(piece.CanAdvanceLeft(80, 72, 20, true, kBody).blocked);
    EXPECT_FALSE(piece.CanAdvanceRight(140, 155, 20, true, kBody).blocked);
    EXPECT_TRUE(piece.CanAdvanceRight(140, 155, 20, false, kBody).blocked) << "nothing is climbed in the air";
}

TEST_F(TerrainTest, InTheAirOnlyAnOverhangIsALedgeAtHeadHeight) {
    // The box's bottom is at 60 and its head at 100; its lowest quarter ends at 70 and its top quarter begins at 90.
    const JX_Terrain& piece =
        Load(floor | Block({100, 0}, {120, 96}) | Block({200, 94}, {220, 200}) | Block({300, 0}, {320, 66}));
    struct Case {
        std::string_view obstacle;
        int column;  // of the box's centre, whose leading edge is five short of the obstacle
        bool isLowStep;
        bool isLedgeAtHead;
    };
    // The wall passes through both the lowest and the top quarter, so neither flag is set. The
    // overhang begins at 94, inside the top quarter, and the step ends at 66, inside the lowest.
    for (const auto& [obstacle, column, isLowStep, isLedgeAtHead] : {Case{"a wall up to the head", 40, false, false},
                                                                     {"an overhang at the head", 90, false, true},
                                                                     {"a low step", 140, true, false}}) {
        // Eight columns are 16 units, which would take the leading edge from 10 units before the
        // obstacle to 6 units inside it.
        const SideHit hit = piece.CanAdvanceRight(column, column + 8, 30, false, {20, 40});
        EXPECT_TRUE(hit.blocked) << obstacle;
        EXPECT_EQ(hit.isLessThanQuarterHeightCollision, isLowStep) << obstacle;
        EXPECT_EQ(hit.isLessThanQuarterHeightCollisionTop, isLedgeAtHead) << obstacle;
    }
}

TEST_F(TerrainTest, AFloorOnASlopeHasAColourWhateverTheWidth) {
    const JX_Terrain& piece = Load({[](Vec2 point) { return point.y < point.x + 1; }});
    for (const float width : {16.0f, 18.0f, 20.0f, 22.0f}) {
        // Column 60 is x = 120, where the slope's surface is close to row 60, between the rows 80
        // and 50 that are searched. The arc tangent of 4/5 is about 38.7 degrees, which is
        // reported as 38.
        const FloorHit hit = piece.CheckFloor(60, 80, 50, false, {width, 20}, 20);
        EXPECT_TRUE(hit.found) << width;
        EXPECT_EQ(hit.color, Black) << width;
        EXPECT_EQ(hit.angle, 38) << "four rises in a window of five";
    }
}

TEST_F(TerrainTest, ABoxOverALedgeStandsOnItsSide) {
    const JX_Terrain& piece = Load(Block({0, 0}, {200, 100}) | Block({0, 200}, {480, 220}));
    // The centre is at x = 204 and the left edge at 194, so 6 units of the box rest on the block
    // that ends at 200. Two columns further on only 2 units overlap, and that is too little to
    // carry it.
    const FloorHit ledge = piece.CheckFloor(102, 55, 45, false, kBody, 10);
    EXPECT_TRUE(ledge.found && ledge.isAtBorderLeft && !ledge.isAtBorderRight);
    EXPECT_EQ(ledge.terrainH, 100);
    EXPECT_FALSE(piece.CheckFloor(104, 55, 45, false, kBody, 10).found);

    // The height that comes back is one for the box's bottom: a box 20 high standing at 178 has
    // its head at 198, one cell below the roof at 200.
    const RoofHit roof = piece.CheckRoof(150, 80, 95, kBody);
    EXPECT_TRUE(roof.found);
    EXPECT_EQ(roof.terrainH, 178);
}

TEST_F(TerrainTest, CellsAreCarriedIntoNeighboursOrClamped) {
    const JX_Terrain& piece = Load(floor);
    TerrainTextureReader* const own = piece.GetTerrainReader();
    const auto carried = [&](int x, int y) { return piece.CalculateProperTerrainPositions({x, y, own}); };
    // A cell outside the piece goes to the nearest edge cell of the neighbour, not as far in as it
    // lay outside: -3 becomes 239, not 237. Nothing adjoins this piece on the right or above, so
    // the last position is held at its own corner cell.
    EXPECT_EQ(carried(-3, 50), (TerrainPosition{239, 50, Easel::PieceAt({-1, 1})->GetTerrainReader()}));
    EXPECT_EQ(carried(50, -3), (TerrainPosition{50, 179, Easel::PieceAt({1, -1})->GetTerrainReader()}));
    EXPECT_EQ(carried(245, 185), (TerrainPosition{239, 179, own}));
}

TEST_F(TerrainTest, PiecesConnectWhenCloseUnlessForbiddenAndAnOversizedOneIsRefused) {
    // A greyscale picture of 300 by 10 with one byte for each pixel, hence the 3000 zeros. A piece
    // is 240 cells wide, so this one is refused.
    AddFile("art/huge.webp", "P5 300 10 255\n" + std::string(3000, '\0'));
    AddFile("scenes/Pieces.yaml", R"(
objects:
  - {template: Level, set: {JX_LevelLoader: {levelDisabledTerrainConnectionsA: [Above], levelDisabledTerrainConnectionsB: [Home]}}}
  - {template: Room}
  - {template: TerrainPiece, name: Home, set: &flat {JX_Terrain: {physicsTexture: terrain/ThreeRooms/piece_1_0}}}
  - {template: TerrainPiece, name: Near, at: [495, 0], set: *flat}
  - {template: TerrainPiece, name: Far, at: [-505, 0], set: *flat}
  - {template: TerrainPiece, name: Above, at: [0, 360], set: *flat}
  - {template: TerrainPiece, name: Huge, at: [0, -360], set: {JX_Terrain: {physicsTexture: huge}}}
)");
    engine::LoadScene("Pieces");
    for (int frame = 0; frame < 10; ++frame) Game().Step();
    EXPECT_THAT(Game().TakeErrors(), testing::ElementsAre(testing::HasSubstr("Huge")));
    // Near leaves a gap of 15 units and is joined, while Far leaves 25 and is not. Above touches
    // Home exactly, but the level's two lists name them as a pair that must stay apart.
    ASSERT_EQ(Get<JX_Terrain>("Home")->GetConnections().size(), 1u);
    EXPECT_EQ(Get<JX_Terrain>("Home")->GetConnections()[0]->Name(), "Near");
    EXPECT_EQ(JX_PhysicsManager::Instance->levelTerrains.size(), 4u);
}

}  // namespace
