/*
 * Lays yellow wires between a generator and a receiver and checks when the receiver is connected.
 * The fixture builds a solid arena, adds the circuit and starts the path search; the tests then
 * paint, step the game and ask again. Since the search takes several frames, a new connection is
 * only expected after a wait.
 */
#include "framework/debug/profiler.h"
#include "framework/messages.h"
#include "framework/world/game_world_manager.h"
#include "level/energy/energy_generator.h"
#include "level/energy/energy_reciever.h"
#include "support/arena.h"
#include "support/easel.h"
#include "support/game_test.h"
#include "terrain/physics/physics_manager.h"

namespace {

using enum TerrainColor;

/// Solid ground throughout, with a generator and a receiver in opposite pieces.
class ElectricityTest : public GameTest {
protected:
    void SetUp() override {
        // AtTheEdge sits one unit inside the arena's corner, far from the wires, so it must stay
        // unconnected while Source is connected.
        AddFile("templates/circuit.yaml", R"(
Circuit:
  children:
    - {name: Socket, at: [150, 100], components: {JX_EnergyReciever: }}
    - {name: Source, at: [-150, -100], components: {JX_EnergyGenerator: {canReach: [Socket]}}}
    - {name: AtTheEdge, at: [479, -359], components: {JX_EnergyGenerator: {canReach: [Socket]}}}
)");
        // The arena comes first, because the managers used below must already be running.
        Arena::Load(Game(), Block({-480, -360}, {480, 360}));
        Easel::FindAllInks();
        // The circuit is added after the level has started, so its points are sent their messages
        // and registered by hand.
        for (const Ref<engine::Object> point : engine::Instantiate(engine::Template::Load("Circuit"))->Children()) {
            point->Send(msg::Initialize);
            point->Send(msg::Reset);
            JX_GameWorldManager::Instance->AddLogicObject(point->GetComponent<JX_Logic>(), true);
        }
        // Comes last, when the ground and the registered points are all in place.
        JX_PhysicsManager::Instance->pfModule.InitializeLevel();
    }

    // Runs right from Source and then up to Socket, crossing from piece to piece at x = 0 and
    // again at y = 0.
    static void LayWire() { Easel::Stroke(Yellow, {{-150, -100}, {150, -100}, {150, 100}}); }
    static bool IsPowered() { return Get<JX_EnergyReciever>("Socket")->IsConnected(); }
    bool IsPoweredSoon() {
        Step(240);
        return IsPowered();
    }
};

TEST_F(ElectricityTest, AWireConductsAcrossPiecesOnceItIsWhole) {
    // Stops at y = 20, 80 units short of the receiver.
    Easel::Stroke(Yellow, {{-150, -100}, {150, -100}, {150, 20}});
    EXPECT_FALSE(IsPoweredSoon());
    // Starts ten units beyond the end of the first stroke, and the wire must still count as whole.
    Easel::Stroke(Yellow, {{150, 30}, {150, 100}});
    Step(2);
    EXPECT_FALSE(IsPowered()) << "the search is spread over frames";
    EXPECT_TRUE(IsPoweredSoon());
    EXPECT_TRUE(Get<JX_EnergyGenerator>("Source")->IsConnected());
    EXPECT_FALSE(Get<JX_EnergyGenerator>("AtTheEdge")->IsConnected());
}

TEST_F(ElectricityTest, AWireCanBeCutAndMendedAnyNumberOfTimes) {
    LayWire();
    for (int round = 0; round < 12; ++round) {
        ASSERT_TRUE(IsPoweredSoon()) << round;
        // Crosses the wire at x = -60 with another colour, blue in even rounds and black in odd
        // ones.
        Easel::Stroke(round % 2 ? Black : Blue, {{-60, -140}, {-60, -60}});
        // A cut must show without a single frame passing, unlike a connection. The next check
        // makes sure that the search finds no way round.
        ASSERT_FALSE(IsPowered()) << round;
        ASSERT_FALSE(IsPoweredSoon()) << round;
        // Runs from x = -130 to 10, well past the cut on both sides.
        Easel::Stroke(Yellow, {{-130, -100}, {10, -100}});
    }
}

TEST_F(ElectricityTest, TheSearchIsTimedInItsOwnProfilerSection) {
    ASSERT_TRUE(JX_Profiler::Instance);
    std::string report;
    const engine::LogRedirect log([&](engine::LogLevel, std::string_view line) { report += line; });
    JX_Profiler::Instance->PrintStatus();
    EXPECT_EQ(report.find("PATHFINDING"), std::string::npos) << report;

    LayWire();
    ASSERT_TRUE(IsPoweredSoon());
    JX_Profiler::Instance->PrintStatus();
    // The report still holds the first status, but the section was absent from that one, so
    // finding it now proves that the search added it.
    EXPECT_NE(report.find("PATHFINDING"), std::string::npos) << report;
}

TEST_F(ElectricityTest, RemovingPaintOutsideAnAreaCutsOnlyAWireThatLeavesIt) {
    LayWire();
    ASSERT_TRUE(IsPoweredSoon());
    const auto keepOnly = [](float side) {
        JX_PhysicsManager::Instance->RemovePaintingsOutsideQuad(
            RemovePaintingsMode::GraphicsAndPhysics, JX_Quad({}, side, side), true, false, -1, nullptr, false);
    };
    // A side of 400 reaches 200 units from the origin and holds the whole wire, whose points lie
    // within 150. A side of 240 reaches only 120 and cuts it off from both ends.
    keepOnly(400);
    EXPECT_TRUE(IsPowered());
    keepOnly(240);
    EXPECT_FALSE(IsPoweredSoon());
}

}  // namespace
