/*
 * Checks that ground is read in and dropped as the Zezo's body moves along a row of pieces, when
 * there are fewer readers than pieces. The fixture builds the row, teleports the body and draws
 * the cache as a string of marks, so that an expectation shows at once which pieces are read. The
 * later tests leave the first piece and come back to it, to see what becomes of its paint and of
 * an energy search that was under way.
 */
#include "framework/world/game_world_manager.h"
#include "level/energy/energy_reciever.h"
#include "level/zezo/logic_zezo.h"
#include "support/easel.h"
#include "support/game_test.h"
#include "terrain/ground/terrain.h"
#include "terrain/physics/physics_character.h"
#include "terrain/physics/physics_manager.h"

namespace {

using enum TerrainColor;

/// A corridor of ten pieces with its floor at y = -100, and the default cache of six readers.
class StreamingTest : public GameTest {
protected:
    void SetUp() override {
        AddFile("templates/small_cache.yaml", R"(
SmallCache:
  template: PhysicsManager
  set: {JX_PhysicsManager: {streamer: {terrainCacheSize: 6, startingCacheTerrains: 4}}}
)");
        std::string scene = R"(
objects:
  - {template: Level, set: {JX_LevelLoader: {managers: {physicsManager: SmallCache}}}}
  - {name: Socket, at: [700, -100], components: {JX_EnergyReciever: }}
  - {name: Source, at: [100, -100], components: {JX_EnergyGenerator: {canReach: [Socket]}}}
)";
        for (int i = 0; i < 10; ++i) {
            scene += fmt::format(
                "  - {{template: Room, at: [{0}, 0]}}\n"
                "  - {{template: TerrainPiece, at: [{0}, 0], set: {{JX_Terrain: {{physicsTexture: "
                "terrain/ThreeRooms/piece_1_0}}}}}}\n",
                480 * i);
        }
        LoadScene(scene);
        Step(10);
        Easel::FindAllInks();
    }

    // Pieces are 480 apart, so index 5 puts the body at x = 2400. The body is moved without
    // collisions, so its current terrain has to be worked out again before the frames in which
    // streaming reacts to it.
    void GoToPiece(int index) {
        const auto body = JX_GameWorldManager::Instance->GetZezo()->GetZezoPhysics();
        body->SetPositionWithoutDetectingCollisions({480.0f * static_cast<float>(index), -70, -6.5f});
        body->CalculateCurrentTerrain();
        Step(3);
    }

    /// One character for each piece: whether it is read.
    static std::string ReadPieces() {
        std::string marks;
        for (const Ref<JX_Terrain> piece : JX_PhysicsManager::Instance->levelTerrains)
            marks += piece->IsReaded() ? '#' : '.';
        return marks;
    }
};

TEST_F(StreamingTest, ReadersFollowTheZezo) {
    EXPECT_EQ(ReadPieces(), "######....");
    GoToPiece(5);
    EXPECT_EQ(ReadPieces(), "..######..");
    GoToPiece(9);
    EXPECT_EQ(ReadPieces(), "....######");
    Step(30);
    EXPECT_TRUE(JX_GameWorldManager::Instance->GetZezo()->GetZezoPhysics()->IsGrounded());
}

TEST_F(StreamingTest, SlowFramesReadOnlyTheZezosPieceUntilTheBudgetHasGrown) {
    Game().SetFps(50);
    GoToPiece(9);
    // Pieces 4 and 5 are left over from the start and 9 is the one under the Zezo. Its neighbours
    // 6 to 8 come in during the thousand frames that follow.
    EXPECT_EQ(ReadPieces(), "....##...#");
    Step(1000);
    EXPECT_EQ(ReadPieces(), "....######");
}

TEST_F(StreamingTest, PaintOutlivesItsReaderAndCanStillBeRemoved) {
    Easel::Stroke(Blue, {{-200, -100}, {-100, -100}});
    Easel::Stroke(Red, {{-150, -100}, {50, -100}});
    const auto surface = [] {
        std::vector<TerrainColor> colors;
        // One sample for each cell, 2 units wide, of the first piece's floor: 240 of them from
        // -239 to 239, just under the surface.
        for (int x = -239; x < 240; x += 2) colors.push_back(Easel::ColorAt({static_cast<float>(x), -101}));
        return colors;
    };
    const auto before = surface();

    GoToPiece(9);
    GoToPiece(0);
    EXPECT_EQ(surface(), before);

    Easel::Stroke(Black, {{-220, -100}, {-140, -100}});
    EXPECT_EQ(Easel::ColorAt({-190, -101}), Black);
    JX_GameWorldManager::Instance->ResetLevel();
    EXPECT_EQ(surface(), std::vector(240, Black));
}

TEST_F(StreamingTest, ASearchWhoseGroundIsUnloadedStartsAgainOnItsReturn) {
    // The line passes both the source at 100 and the socket at 700, and crosses from the first
    // piece into the second at x = 240.
    Easel::Stroke(Yellow, {{90, -100}, {710, -100}});
    Step(5);
    GoToPiece(9);
    Step(100);
    EXPECT_FALSE(Get<JX_EnergyReciever>("Socket")->IsConnected());
    GoToPiece(0);
    Step(100);
    EXPECT_TRUE(Get<JX_EnergyReciever>("Socket")->IsConnected());
}

}  // namespace
