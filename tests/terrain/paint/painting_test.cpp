/*
 * Tests painting from two sides: the colour that the ground's cells act with, and the quads that
 * the meshes show. Strokes made through the easel, or played as the player's input, go in, and the
 * tests compare the floor's colours, the paint used and the quads still on view. Paint can change
 * its cells at once while its quads are still moving or fading, so tests that look at the quads
 * first let frames pass. The random test at the end ties both sides together, by working out the
 * colours from the quads and comparing them with the cells.
 */
#include <random>

#include "engine/graphics/mesh_renderer.h"
#include "framework/world/game_world_manager.h"
#include "support/arena.h"
#include "support/easel.h"
#include "support/game_test.h"
#include "terrain/ground/terrain.h"
#include "terrain/paint/brush.h"
#include "terrain/paint/brush_manager.h"
#include "terrain/paint/paint.h"
#include "terrain/physics/physics_manager.h"

namespace {

using enum TerrainColor;

constexpr float kHandSpeed = 600;  // units a second

/// A dab or a piece of rim, as the meshes have it.
struct SeenQuad {
    PaintRect rect;
    float z;
    TerrainColor color;
    bool isRim;
};

/// From the back to the front.
std::vector<SeenQuad> SeenQuads() {
    const JX_BrushManager& brushes = *JX_BrushManager::Instance;
    std::vector<SeenQuad> seen;
    for (const Ref<JX_Paint> paint : engine::FindComponents<JX_Paint>()) {
        engine::MeshRenderer& renderer = *paint->GetComponent<engine::MeshRenderer>();
        const auto vertices = renderer.GetMesh()->Vertices();
        // Each quad has four vertices in a row, and the first and third are opposite corners,
        // which is enough to rebuild its rectangle.
        for (std::size_t i = 0; i < vertices.size(); i += 4) {
            // A removed quad stays in the mesh and is merely parked at this depth, so it must not
            // count as seen.
            if (vertices[i].z == brushes.removedBrushZ) continue;
            // Dabs and rims are told apart by material alone: a renderer that uses its brush's
            // border material holds rims.
            const bool isRim =
                renderer.SharedMaterial() == brushes.GetBrushFromColor(paint->GetColor())->GetBorderMaterial();
            seen.push_back({{vertices[i], vertices[i + 2]}, vertices[i].z, paint->GetColor(), isRim});
        }
    }
    // A greater z lies further back, so whoever goes through the list in order finds the topmost
    // quad last.
    std::ranges::sort(seen, std::greater(), &SeenQuad::z);
    return seen;
}

class PaintingTest : public GameTest {
protected:
    /// A floor with its top at y = -100 unless another ground is given.
    void Load(const Ground& ground = Block({-480, -360}, {480, -100})) {
        Arena::Load(Game(), ground);
        Easel::FindAllInks();
    }

    void LetPaintSettle() { Step(120); }

    /// The initials of the colours that act along the floor, with each run of equal ones shortened to one.
    static std::string Floor() {
        // For example, "_B_" is bare ground, a blue stretch and bare ground again. Black is
        // written as '_' because Blue and Brown begin with the same letter.
        std::string runs;
        for (int x = -479; x < 480; x += 2) {
            const TerrainColor color = Easel::ColorAt({static_cast<float>(x), -101});
            const char initial = color == Black ? '_' : engine::NameOf(color)[0];
            if (!runs.ends_with(initial)) runs += initial;
        }
        return runs;
    }
};

TEST_F(PaintingTest, AStrokeColoursOnlyGroundAndPaysOnlyForWhatIsNew) {
    Load();
    // This stroke runs 150 units above the floor, so no cell under it can take paint.
    Easel::Stroke(Blue, {{-400, 50}, {-300, 50}});
    EXPECT_EQ(Easel::PaintUsed(), 0) << "air takes no paint";

    Easel::Stroke(Blue, {{-400, -100}, {-100, -100}});
    const int cost = Easel::PaintUsed();
    EXPECT_EQ(Floor(), "_B_");
    // Cells on either side of the paint keep their own colours: the air one unit above the floor
    // is still White, and the ground 21 units down is still Black.
    EXPECT_EQ(Easel::ColorAt({-200, -99}), White);
    EXPECT_EQ(Easel::ColorAt({-200, -121}), Black);
    // The stroke is 300 long, so 30 quads mean a stamp about every 10 units.
    EXPECT_NEAR(cost, 30, 2) << "one quad for each stamp on a floor";

    Easel::Stroke(Blue, {{-400, -100}, {-100, -100}});
    EXPECT_EQ(Easel::PaintUsed(), cost);
}

TEST_F(PaintingTest, AFastFingerIsJoinedUpAcrossSeamsButAJumpIsNot) {
    Load();
    Easel::Stroke(Blue, {{-150, -100}});
    // These touches are 100 to 110 units apart and are joined into one line, also over the seam at
    // x = 0. The next one is 140 further on and starts a patch of its own, so the limit lies
    // between 110 and 140.
    for (const float x : {-50.0f, 60.0f, 160.0f}) Easel::Touch({x, -100}, false);
    EXPECT_EQ(Floor(), "_B_");
    Easel::Touch({300, -100}, false);
    EXPECT_EQ(Floor(), "_B_B_");
}

// A piece answers only for its own cells, so a dab that reaches over a seam must colour the ground beyond it too, even
// where there is none on its own side: ground that begins at a seam is painted like any other.
TEST_F(PaintingTest, ADabOverASeamColoursTheGroundThatItCoversOnBothPiecesAtAnyFrameRate) {
    struct Case {
        const char* what;
        Ground ground;
        Vec2 from, to, covered;
    };
    // In the first two cases the finger stays 4 units to one side of the seam at x = 0 while the
    // ground lies wholly on the other side. The cell that is checked therefore belongs to a piece
    // that the finger never enters.
    const Case cases[] = {
        {"up beside a wall that begins at the seam", Block({0, -360}, {480, -100}), {-4, -300}, {-4, -150}, {3, -200}},
        {"up beside a wall that ends at the seam", Block({-480, -360}, {0, -100}), {4, -300}, {4, -150}, {-3, -200}},
        {"along a floor over the seam", Block({-480, -360}, {480, -100}), {-60, -100}, {60, -100}, {1, -101}},
    };
    for (const Case& c : cases) {
        for (const int fps : {30, 60, 144}) {
            SCOPED_TRACE(fmt::format("{} at {} fps", c.what, fps));
            Restart();
            Game().SetFps(fps);
            Load(c.ground);
            // The last argument is how far the finger gets in a frame: 20 units at 30 fps, 10 at
            // 60 and about 4 at 144. The stamps thus fall in different places at each rate, and
            // the ground must be covered all the same.
            Easel::Stroke(Blue, {c.from, c.to}, kHandSpeed * Game().FrameSeconds());
            EXPECT_EQ(Easel::ColorAt(c.covered), Blue);
        }
    }
}

TEST_F(PaintingTest, MagentaRefusesPaintAndCyanShowsItWithoutBecomingSolid) {
    Play("start PaintYard\nuntil ready");
    Easel::Stroke(Green, {{735, 80}, {745, 80}});
    EXPECT_EQ(Easel::ColorAt({740, 79}), NonTraspasableNonPaintable);
    EXPECT_EQ(Easel::PaintUsed(), 0);
    // The attempt is noted even though no cell changed and nothing was paid.
    EXPECT_TRUE(JX_BrushManager::Instance->HasPaintedOnMagenta());

    Easel::Stroke(Green, {{870, 104}});
    EXPECT_EQ(Easel::ColorAt({870, 104}), Green);
    const JX_Terrain& piece = *Easel::PieceAt({870, 104});
    // The search goes down from row 70, which is y = 140, and passes the green cells near 104
    // without stopping. It finds the floor at 80, so painted cyan still carries nobody.
    EXPECT_EQ(piece.CheckFloor(piece.ToPixel({870, 0}).x, 70, 30, false, {20, 20}, 10).terrainH, 80);
}

TEST_F(PaintingTest, ErasingEverythingRefundsEverything) {
    // The surface is a slope, and the strokes below follow it: at x = -60 it is at -80, and at x =
    // 40 at -30.
    Load({[](Vec2 point) { return point.y < point.x / 2 - 50; }});
    Easel::Stroke(Blue, {{-60, -80}, {40, -30}});
    Easel::Stroke(Red, {{-60, -80}, {40, -30}});
    ASSERT_GT(Easel::PaintUsed(), 50);
    ASSERT_LT(Easel::PaintUsed(), 600);

    // The eraser follows the same slope but goes 80 units beyond the paint at each end, so that no
    // edge of a dab is left over.
    Easel::Stroke(Black, {{-140, -120}, {120, 10}});
    // The refund is complete as soon as the stroke ends, whereas the quads need many more frames
    // to go.
    EXPECT_EQ(Easel::PaintUsed(), 0);
    Step(2);
    EXPECT_FALSE(JX_BrushManager::Instance->IsRemovingPaintings()) << "paint is flying to the bar";
    Step(240);
    // The flag is false two frames after the erasure and true once the quads are gone, so read it
    // by these two checks and not by its name.
    EXPECT_TRUE(JX_BrushManager::Instance->IsRemovingPaintings());
    EXPECT_TRUE(SeenQuads().empty());
}

TEST_F(PaintingTest, ErasingLeavesNewerPaintElsewhereOnTop) {
    Load();
    Easel::Stroke(Blue, {{-440, -100}, {-60, -100}});
    Easel::Stroke(Red, {{-200, -100}, {-140, -100}});
    // The erasure cuts into the blue well away from the red. Repairing the blue there must not
    // lift it over the newer red, which would turn the end of the string from "BRB" into "B".
    Easel::Stroke(Black, {{-380, -100}, {-350, -100}});
    EXPECT_EQ(Floor(), "_B_BRB_");
}

TEST_F(PaintingTest, AnAreaRemovalUndoesWhatItsModeSays) {
    using enum RemovePaintingsMode;
    struct Case {
        RemovePaintingsMode mode;
        bool onlyRed;
        bool refunds;
        std::string floor;
    };
    // Cells and refunds are separate matters. PhysicsNotRepaint clears the cells without paying
    // back, while Graphics pays back and leaves the cells coloured. With onlyRed the blue stretch
    // stays, and the refund is for the red alone.
    const Case cases[] = {
        {PhysicsNotRepaint, false, false, "_"}, {Physics, false, false, "_B_R_"},
        {Graphics, false, true, "_B_R_"},       {GraphicsAndPhysicsNotRepaint, false, true, "_B_R_"},
        {GraphicsAndPhysics, false, true, "_"}, {GraphicsAndPhysics, true, true, "_B_"},
    };
    Load();
    for (const auto& [mode, onlyRed, refunds, floor] : cases) {
        SCOPED_TRACE(static_cast<int>(mode));
        // Some modes leave paint behind, so each case first returns to bare ground.
        JX_GameWorldManager::Instance->ResetLevel();
        Easel::Stroke(Blue, {{-100, -100}, {0, -100}});
        Easel::Stroke(Red, {{50, -100}, {100, -100}});
        const int cost = Easel::PaintUsed();
        JX_PhysicsManager::Instance->RemovePaintingsInsideQuad(mode, JX_Quad({}, 400, 400), true, false, -1, nullptr,
                                                               false, onlyRed, Red);
        EXPECT_EQ(Floor(), floor);
        EXPECT_EQ(Easel::PaintUsed() < cost, refunds);
    }
}

TEST_F(PaintingTest, PermanentPaintOutlastsBrushEraserAndReset) {
    LoadScene(R"(
objects:
  - {template: Level}
  - {template: ThreeRooms.Ground}
  - {template: StartPoint, at: [100, 80]}
  - {template: AutoPaint, at: [300, 76], set: {JX_LogicAutoPaint: {col: Green, quadWidth: 100}}}
)");
    Step(30);
    for (const TerrainColor color : {Blue, Black}) {
        Easel::Stroke(color, {{220, 80}, {460, 80}});
        // This point is outside the permanent strip and shows that the stroke itself worked, blue
        // first and then erased. The strip begins at the object's x of 300 and is 100 wide, so the
        // loop visits all of its 50 columns.
        EXPECT_EQ(Easel::ColorAt({240, 79}), color);
        for (int x = 301; x < 400; x += 2) ASSERT_EQ(Easel::ColorAt({static_cast<float>(x), 79}), Green) << x;
    }
    JX_GameWorldManager::Instance->ResetLevel();
    Step(5);
    EXPECT_EQ(Easel::ColorAt({350, 79}), Green);
    // The strip is still there after the reset, yet no paint counts as used, so permanent paint is
    // not charged to the player.
    EXPECT_EQ(Easel::PaintUsed(), 0);
}

TEST_F(PaintingTest, ThePlayersFingerPaintsUntilTheSupplyIsSpent) {
    Play("start PaintYard\nuntil ready");
    Easel::FindAllInks();
    Play("wait 1\nstroke 160 80 210 104");
    EXPECT_EQ(Easel::ColorAt({200, 94}), Blue);

    // This uses up what is left of the supply, so the second stroke finds nothing to paint with
    // and its ground stays black.
    JX_BrushManager::Instance->UsePainting(600);
    Play("stroke 340 82 380 78");
    EXPECT_EQ(Easel::ColorAt({360, 72}), Black);
}

TEST_F(PaintingTest, AColourWithoutABrushSelectsTheDefault) {
    Load();
    JX_BrushManager& brushes = *JX_BrushManager::Instance;
    // Red is chosen first, so that the blue expected at the end can't simply be an earlier choice
    // left in place.
    brushes.SetSelectedBrushColor(Red);
    brushes.SetSelectedBrushColor(White);
    EXPECT_EQ(brushes.GetSelectedBrushTerrainColor(), Blue);
}

TEST_F(PaintingTest, AHintTrailFadesAndLeavesTheGroundAlone) {
    Load();
    const Ref<engine::Object> creator =
        JX_GameWorldManager::Instance->CreateGameObject(engine::Template::Load("Creator"), {-200, -100, 0});
    // The creator travels 4 units a frame, 120 in all, and lays its trail as it goes.
    for (int frame = 0; frame < 30; ++frame) {
        creator->Move({4, 0, 0});
        Step();
    }
    // The trail has quads like any paint, but the cells below it keep their colour, so it is a
    // picture and nothing else.
    EXPECT_GT(SeenQuads().size(), 4u);
    EXPECT_EQ(Floor(), "_");
    LetPaintSettle();
    EXPECT_TRUE(SeenQuads().empty());
}

/// Random strokes and erasures round the corner where four pieces meet, on ground full of caves.
class RandomStrokesTest : public PaintingTest {
protected:
    static constexpr int kHalfCells = 100;  // from the origin to the edge of the field that is compared

    // Cells are 2 units wide and counted from the origin in both directions: cell 0 has its centre
    // at 1 and cell -1 at -1.
    static Vec2 CenterOf(int x, int y) { return (Vec2(x, y) + 0.5f) * 2.0f; }
    static bool IsSolid(Vec2 point) { return std::sin(point.x / 23) + std::cos(point.y / 17 + point.x / 71) > -0.4f; }

    Vec2 RandomPoint(float reach) {
        // A number from 0 to 2000 becomes one from -1 to 1 in steps of a thousandth. The
        // conversion to float comes before the subtraction, as an unsigned value would wrap round
        // instead of going below zero.
        const auto coordinate = [&] { return static_cast<float>(random() % 2001) / 1000 - 1; };
        return Vec2{coordinate(), coordinate()} * reach;
    }

    /// The cells whose colour is not that of the topmost dab on them.
    static std::vector<Vec2> Disagreements() {
        constexpr int kSide = 2 * kHalfCells;
        std::vector seen(kSide * kSide, Black);
        const auto seenAt = [&](int x, int y) -> TerrainColor& {
            // The field reaches 200 units from the origin and strokes at most 150, which leaves 50
            // for the width of a dab. Longer strokes or wider brushes need a larger kHalfCells, or
            // quads will fall outside the table.
            return seen.at((y + kHalfCells) * kSide + x + kHalfCells);
        };
        for (const SeenQuad& quad : SeenQuads()) {
            // A quad from 3 to 9 gives first = 1 and end = 4, and so covers cells 1 to 3.
            const glm::ivec2 first = glm::floor(quad.rect.min / 2.0f);
            const glm::ivec2 end = glm::floor(quad.rect.max / 2.0f);
            // Rims are drawn round the paint but colour no cells, so they are passed over. Dabs
            // come from back to front, and a later one overwrites what lies beneath it.
            for (int y = first.y; y < end.y && !quad.isRim; ++y) {
                for (int x = first.x; x < end.x; ++x) seenAt(x, y) = quad.color;
            }
        }

        std::vector<Vec2> cells;
        for (int y = -kHalfCells; y < kHalfCells; ++y) {
            for (int x = -kHalfCells; x < kHalfCells; ++x) {
                // Quads may hang over into caves, where no cell takes their colour, so air is left
                // out.
                if (IsSolid(CenterOf(x, y)) && Easel::ColorAt(CenterOf(x, y)) != seenAt(x, y))
                    cells.push_back(CenterOf(x, y));
            }
        }
        return cells;
    }

    std::mt19937 random;
};

TEST_F(RandomStrokesTest, TheColourSeenIsTheColourThatActs) {
    Load({IsSolid});
    const JX_BrushManager& brushes = *JX_BrushManager::Instance;
    // An erasure may leave cells and quads at odds near its edge. This is as far as that reaches from its path.
    const float reach = brushes.GetEraserSize().x / 2 + brushes.GetBrushSize().x + brushes.borderScale;

    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        random.seed(seed);
        std::vector<JX_Quad> erasures;
        for (int stroke = 0; stroke < 16; ++stroke) {
            const Vec2 from = RandomPoint(110);
            // Seeds 1 and 2 erase nothing, so there no disagreement at all is forgiven. From seed
            // 3 on, strokes 6 and 13 of the sixteen are erasures.
            if (seed > 2 && stroke % 7 == 6) {
                const Vec2 to = from + RandomPoint(20);
                Easel::Stroke(Black, {from, to});
                // The two ends may lie in any order, so their smaller and larger coordinates are
                // taken before the area is grown.
                erasures.push_back(PaintRect{glm::min(from, to), glm::max(from, to)}.Grown(Vec2(reach)).ToQuad());
            } else {
                Easel::Stroke(kInks[random() % kInks.size()], {from, RandomPoint(150), RandomPoint(150)});
            }
        }
        LetPaintSettle();
        for (const Vec2& cell : Disagreements()) {
            ASSERT_TRUE(
                std::ranges::any_of(erasures, [&](const JX_Quad& area) { return area.IsPointInsideQuad(cell); }))
                << cell.x << ", " << cell.y;
        }

        // The next seed needs bare ground, and the reset itself is under test here: after one
        // frame no quad, colour or cost may remain.
        JX_GameWorldManager::Instance->ResetLevel();
        Step();
        ASSERT_TRUE(SeenQuads().empty());
        ASSERT_TRUE(Disagreements().empty());
        ASSERT_EQ(Easel::PaintUsed(), 0);
    }
}

}  // namespace
