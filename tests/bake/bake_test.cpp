/*
 * Runs the bake on sources written into a temporary folder and inspects the files and the report
 * it leaves. WriteSvg lays out the pictures, BakeAll collects the jobs anew and bakes them, and
 * Texture decodes a result so that single cells can be checked. Because jobs are collected at each
 * call, a test can edit or remove sources between two bakes and see what is done again. Two tests
 * leave this path: one hands its own job to Bake, the other draws artwork without baking it.
 */
#include <atomic>
#include <cstring>
#include <set>
#include <sstream>

#include <gmock/gmock.h>
#include <webp/decode.h>
#include <yaml-cpp/yaml.h>

#include "bake/art/picture.h"
#include "bake/driver/files.h"
#include "bake/driver/oven.h"
#include "bake/recipes.h"
#include "playtest/project_folders.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BakeTest : public testing::Test {
protected:
    void TearDown() override { fs::remove_all(folder); }

    static fs::path NewFolder() {
        std::string name = fs::temp_directory_path() / "quillmoor-bake-XXXXXX";
        return mkdtemp(name.data());
    }

    void WriteSvg(const std::string& file, const std::string& attributes, const std::string& content) const {
        // The content starts on the second line of the file, which the expected line number among
        // the bad sources relies on.
        WriteFile(sources.root / file, "<svg " + attributes + ">\n" + content + "</svg>");
    }

    BakeReport BakeAll() { return Bake(CollectJobs(sources), settings, progress); }

    /// With straight alpha.
    Image Texture(const std::string& name) const {
        const std::string bytes = ReadFile(settings.out / "art" / (name + ".webp"));
        ivec2 size;
        // The bytes come as blue, green, red, alpha, so on a little-endian machine a cell reads as
        // 0xAARRGGBB. The buffer belongs to the decoder's library and has to go back through
        // WebPFree.
        uint8_t* pixels =
            WebPDecodeBGRA(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &size.x, &size.y);
        Image image(size);
        std::memcpy(image.cells.data(), pixels, image.cells.size() * 4);
        WebPFree(pixels);
        return image;
    }

    // Declared first because the two members below are built from it, and members are initialized
    // in the order of their declaration.
    fs::path folder = NewFolder();
    Sources sources{folder / "data", playtest::ProjectRoot() + "/data/art/shared"};
    OvenSettings settings{.out = folder / "baked", .threads = 2};
    std::ostringstream progress;
};

TEST_F(BakeTest, BakesOnlyWhatChangedAndRemovesWhatIsStale) {
    WriteSvg("art/plain.svg", "viewBox='0 0 8 8'", "<circle r='4'/>");
    WriteSvg("art/user.svg", "viewBox='0 0 8 8'", "<use href='shared/props.svg#dot'/>");
    WriteSvg("art/shared/props.svg", "", "<circle id='dot' r='4'/>");
    // The shared props are no picture of their own, so three files make two jobs.
    EXPECT_EQ(BakeAll().baked, 2);
    EXPECT_EQ(BakeAll().baked, 0);

    WriteSvg("art/shared/props.svg", "", "<circle id='dot' r='40'/>");
    // Only user.svg refers to the props, so plain.svg is not baked again.
    EXPECT_EQ(BakeAll().baked, 1);
    // The far corner of an 8 by 8 view is 11.3 from the origin, beyond the old radius of 4 and
    // well within the new 40. An opaque cell out there shows that the new prop was used.
    EXPECT_EQ(Texture("user")(15, 15) >> 24, 255u);

    fs::remove(settings.out / "art/plain.webp");
    fs::remove(sources.root / "art/user.svg");
    // The picture whose output has vanished is baked again though its source is unchanged, and the
    // outputs of the removed source go.
    EXPECT_EQ(BakeAll().baked, 1);
    EXPECT_THAT(FilesBelow(settings.out / "art"),
                ElementsAre(settings.out / "art/plain.sprite", settings.out / "art/plain.webp"));
}

TEST_F(BakeTest, CheckoutsShareResultsUntilTheRecipeChanges) {
    std::atomic<int> runs = 0;
    // The job writes how often it has run, so the content of its file tells which run it came
    // from.
    Jobs jobs{{"job", "1", {}, [&](const fs::path& out) { WriteFile(out / "a b", std::to_string(++runs)); }}};
    const auto bakeInto = [&](const char* out) {
        Bake(jobs, {.out = folder / out, .cache = folder / "cache"}, progress);
        return ReadFile(folder / out / "a b");
    };
    EXPECT_EQ(bakeInto("first"), "1");
    // The second folder starts out empty, so a 1 here can only have come from the cache; another
    // run would have written 2.
    EXPECT_EQ(bakeInto("second"), "1");
    jobs[0].recipe = "2";
    EXPECT_EQ(bakeInto("second"), "2");
    // Baking into one folder must not write through to a result that another folder took from the
    // cache.
    EXPECT_EQ(ReadFile(folder / "first/a b"), "1");
}

TEST_F(BakeTest, LeavesAFolderOfOtherFilesAlone) {
    WriteFile(settings.out / "letter.txt", "Dear reader");
    // The letter was put there by no bake, so the folder may be someone's own. The bake must
    // refuse before it removes what looks stale.
    EXPECT_THROW(BakeAll(), std::runtime_error);
    EXPECT_TRUE(fs::exists(settings.out / "letter.txt"));
}

TEST_F(BakeTest, CutsTerrainIntoExactPiecesUnderItsRooms) {
    WriteSvg("terrain/Hill.svg", "viewBox='0 0 960 720'", R"(
        <g id='rooms'><rect width='960'/><rect id='Loft' x='480' y='360'/></g>
        <g id='ground'>
            <path d='M0 0V100H480L960 277V0Z'/>
            <circle cx='700' cy='100' r='33' fill='magenta'/>
            <rect x='20' y='100' width='20' height='10' fill='cyan'/>
        </g>)");
    ASSERT_THAT(BakeAll().errors, IsEmpty());

    const Image flat = Texture("terrain/Hill/piece_0_0"), slope = Texture("terrain/Hill/piece_1_0");
    ASSERT_EQ(flat.size, ivec2(240, 180));
    // Sources count y upwards and rows run downwards, at two units to a cell. A floor at y = 100
    // is 50 cells above the bottom of 180 rows, so black begins at row 130.
    EXPECT_EQ(flat(0, 129), 0xFFFFFFFF);
    EXPECT_EQ(flat(0, 130), 0xFF000000);
    // The cyan rectangle of 20 by 10 units covers 10 by 5 cells.
    EXPECT_EQ(std::ranges::count(flat.cells, 0xFF00FFFF), 10 * 5);
    // Exactly these three colours: a blended cell along the slope or round the circle would be a
    // fourth.
    EXPECT_THAT(std::set(slope.cells.begin(), slope.cells.end()), ElementsAre(0xFF000000, 0xFFFF00FF, 0xFFFFFFFF));

    std::map<std::string, std::vector<float>> places;
    const YAML::Node templates = YAML::LoadFile(settings.out / "templates/terrain/Hill.yaml");
    for (const YAML::Node& child : templates["Hill.Ground"]["children"]) {
        places[child["name"].Scalar()] = child["at"].as<std::vector<float>>();
    }
    EXPECT_THAT(places["Room1"], ElementsAre(480, 180));
    EXPECT_THAT(places["Loft"], ElementsAre(720, 540));
    // The ground reaches no higher than y = 277, so neither upper piece holds any of it. The one
    // under the Loft is still made; the one that lies in no room is not.
    EXPECT_THAT(places["Piece_1_1"], ElementsAre(720, 540));
    EXPECT_FALSE(places.contains("Piece_0_1"));
    // The art runs on to the left of the first room, level with its floor.
    EXPECT_THAT(places["Ground_0_5"], ElementsAre(-240, testing::FloatNear(110, 12), -5));
}

TEST_F(BakeTest, PosesPartsAboutTheirPivotsAndStoresEqualFramesOnce) {
    WriteSvg("art/clock.svg", "viewBox='-20 -20 40 40' class='flat' data-scale='1'",
             "<g id='face'><rect id='hand' data-pivot='4 0' x='4' y='-1' width='10' height='2'/></g>");
    WriteFile(sources.root / "art/clock.yaml", R"(
        fps: 12
        clips:
          _Lifted: {face: {y: -5}}
          Tick: {like: _Lifted, frames: 4, loop: true, hand: {turn: {2: 90 step}, show: {3: off}}}
          Tock: {like: Tick, reverse: true, loop: false, fps: 6})");
    ASSERT_THAT(BakeAll().errors, IsEmpty());
    // At rest the 10 by 2 hand begins at x = 4 and, lifted by 5, covers 4 to 6 counted upwards,
    // hence 4 4. Turned by 90 about its pivot it covers x from 3 to 5 and y from -5 to 5, hence 3
    // -5. Tick's first two frames are equal and share picture 0, its last is empty, and Tock lists
    // the same pictures backwards. _Lifted serves as a base only and yields no clip.
    EXPECT_THAT(ReadFile(settings.out / "art/clock.sprite"),
                AllOf(HasSubstr(" 10 2 4 4\n"), HasSubstr(" 2 10 3 -5\n"),
                      testing::EndsWith(
                          "frame 0 0 0 0 0 0 0\nclip Tick 12 loop 40 40 0 0 1 2\nclip Tock 6 once 40 40 2 1 0 0\n")));
}

TEST_F(BakeTest, KeepsFineLinesAndFillsAPictureToItsEdges) {
    WriteSvg("art/sky.svg", "viewBox='0 0 900 20' data-scale='1'",
             "<rect class='torn' width='100%' height='100%' fill='white'/><path class='flat' d='M50 9Q52 11 54 9' "
             "fill='none' stroke='black'/>");
    const Image sky = DrawArtwork(sources.root / "art/sky.svg", sources.shared).clips[0].frames[0].image;
    // The torn edge must not eat into the picture's border, so even the faintest cell has to be
    // fully opaque.
    EXPECT_EQ(std::ranges::min(AlphaOf(sky).cells), 1);
    // The curve peaks at (52, 10), and its stroke of 1 covers 9.5 to 10.5, which is half of this
    // cell. That must darken the white visibly.
    EXPECT_LT(Unpack(sky(52, 9)).r, 0.7f);
}

TEST_F(BakeTest, NamesEachBadSourceAndBakesTheRest) {
    struct Case {
        std::string file, viewBox, content, poses, complaint;
    };
    // The order matters: errors are matched with cases by index below, so a new case belongs where
    // its job comes in the bake, by folder and then by name.
    const std::vector<Case> cases{
        {"art/a", "0 0 8 8", "<g>\n<circle></g>", "", "line 3"},
        {"art/b", "0 0 8", "", "", "viewBox"},
        {"art/c", "0 0 8 8", "<circle fill='mauve+10'/>", "", "unknown colour 'mauve'"},
        {"art/d", "0 0 8 8", "<use href='moor.svg#palm'/>", "", "unknown prop 'moor.svg#palm'"},
        {"art/e", "0 0 8 8", "<g id='knot'><use href='#knot'/></g>", "", "uses itself"},
        {"art/f", "0 0 8 8", "", "clips:\n  Idle: {tail: {x: 1}}", "line 2 of f.yaml: unknown part 'tail'"},
        {"art/g", "0 0 8 8", "", "clips: {Idle: {root: {x: wobble 3}}}", "'wobble 3'"},
        {"art/h", "0 0 8 8", "", "clips: {Idle: {like: Idle}}", "cannot be like 'Idle'"},
        {"terrain/i", "0 0 500 360", "<g id='ground'/>", "", "grid"},
        {"terrain/j", "0 0 480 360", "<g id='ground'><circle r='9' fill='#808080'/></g>", "", "#808080"},
    };
    for (const Case& bad : cases) {
        WriteSvg(bad.file + ".svg", "viewBox='" + bad.viewBox + "'", bad.content);
        if (!bad.poses.empty()) WriteFile(sources.root / (bad.file + ".yaml"), bad.poses);
    }
    // A sound picture among the bad ones: the count of 1 below shows that their errors did not
    // stop it.
    WriteSvg("art/good.svg", "viewBox='0 0 8 8'", "");

    const BakeReport report = BakeAll();
    EXPECT_EQ(report.baked, 1);
    ASSERT_EQ(report.errors.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_THAT(report.errors[i], AllOf(testing::StartsWith(cases[i].file), HasSubstr(cases[i].complaint)));
    }
}

}  // namespace
}  // namespace bake
