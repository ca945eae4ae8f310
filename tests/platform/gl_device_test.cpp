/*
 * Renders small scenes into an offscreen picture and compares single pixels, draw calls and filled
 * area with values worked out by hand. Show builds a scene from text and draws it once; a test
 * that then changes a material, a texture or the camera calls Draw again, which replaces both the
 * statistics and the captured screen. The camera stands at z = -12 and looks towards larger z, so
 * of two shapes the one with the smaller z is in front. Objects on the Hud layer are hidden from
 * it and appear only through a second camera.
 */
#include "platform/graphics/gl_device.h"

#include <fmt/core.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/drawing/glyph_sheet.h"
#include "engine/graphics/drawing/world_painter.h"
#include "engine/graphics/graphics_test.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/overlay.h"
#include "engine/graphics/text_mesh.h"
#include "platform/window.h"

namespace {

using engine::Image;
using engine::MeshRenderer;
using engine::Texture;

const Vec3 kRed{255, 0, 0};
const Vec3 kGreen{0, 255, 0};
const Vec3 kBlue{0, 0, 255};
const Vec3 kBackdrop{0, 0, 100};

// The limit is the distance over all three channels together, which leaves room for rounding in
// the blending: being off by 2 in each gives 3.46 and passes.
MATCHER_P(Is, expected, fmt::format("is {} {} {}", expected.r, expected.g, expected.b)) {
    *result_listener << fmt::format("which is {} {} {}", arg.r, arg.g, arg.b);
    return glm::distance(arg, expected) < 4;
}

/// One pixel to the unit, with the origin in the middle of a dark blue screen.
class PixelTest : public GraphicsTest {
protected:
    void Show(const std::string& objects) {
        const std::string camera =
            "{name: Eye, at: [0, 0, -12], components: {Camera: {size: 150, clearColor: "
            "'#000064', hiddenLayers: [Hud]}}}";
        // Every scene gets a new number for a name, so a test can call this many times.
        LoadScene("objects: [" + camera + ", " + objects + "]", std::to_string(++scenes));
        Draw();
    }

    void Draw() {
        stats = painter.Draw(world);
        screen = device.Capture();
    }

    // Takes scene units, with x from -200 to 199 and y from -150 to 149. At(0, 0) reads pixel
    // (200, 150) of the 400 by 300 screen.
    Vec3 At(int x, int y) const {
        const engine::Pixel pixel = screen.At(x + 200, y + 150);
        return {pixel.r, pixel.g, pixel.b};
    }

    static std::string Thing(const std::string& renderer, const std::string& keys = "name: Thing") {
        return "{" + keys + ", components: {MeshRenderer: {" + renderer + "}}}";
    }

    // Declared before the device because GL calls need a current context; members are destroyed in
    // reverse, so the context also outlives the device and the painter.
    platform::Window context{"test", {1, 1}, platform::Window::Kind::Offscreen};
    platform::GlDevice device{platform::GlDevice::Output::Offscreen};
    engine::WorldPainter painter{device};
    engine::DrawStats stats;
    Image screen;
    int scenes = 0;
};

TEST_F(PixelTest, DrawsBackToFrontInFineStepsAndLaterCamerasLast) {
    // Near is only 0.00001 in front of Far, so coarse depth steps would lose their order. Tag has
    // the largest z of all but is drawn by the camera of order 1, after the first view. At x = 6
    // the point is outside Tag, which reaches 2, and inside Near, which reaches 10; at x = 20 only
    // Far is left.
    Show(Thing("size: [20, 20], color: [1, 0, 0]", "name: Near, at: [0, 0, -5.70001]") + "," +
         Thing("size: [60, 20], color: [0, 1, 0]", "name: Far, at: [0, 0, -5.7], rotation: [0, 180, 0]") + "," +
         Thing("size: [4, 4], color: [0, 0, 1]", "name: Tag, at: [0, 0, 10], layer: Hud") +
         ", {name: HudEye, components: {Camera: {size: 150, order: 1, layers: [Hud]}}}");
    EXPECT_THAT(At(0, 0), Is(kBlue));
    EXPECT_THAT(At(6, 0), Is(kRed));
    EXPECT_THAT(At(20, 0), Is(kGreen));
    EXPECT_EQ(stats.drawCalls, 2) << "own materials that differ only in colour share a call";
}

TEST_F(PixelTest, HidesWhatIsBeforeTheNearPlaneAndSortsByTheRest) {
    // The last three vertices, at z = -13, lie behind the camera, so their triangle must not show
    // at (0, -80). They must not count for sorting either: by them Paint would come before Walker
    // at -6, while by its visible vertices at -5 it is behind.
    Show(Thing(R"(mesh: {
             vertices: [[-90, -9, -5], [90, -9, -5], [0, 90, -5], [-50, -9, -5], [-30, -9, -5], [-40, 9, -5],
                        [-9, -90, -13], [9, -90, -13], [0, -50, -13]],
             colors: [&r [1, 0, 0], *r, *r, &b [0, 0, 1], *b, *b, *r, *r, *r],
             triangles: [0, 1, 2, 3, 4, 5, 6, 7, 8]})",
               "name: Paint, at: [0, 0, 0]") +
         "," + Thing("size: [10, 10], color: [0, 1, 0]", "name: Walker, at: [0, 0, -6]"));
    EXPECT_THAT(At(0, -80), Is(kBackdrop));
    EXPECT_THAT(At(0, 0), Is(kGreen)) << "hidden vertices pulled the mesh forward";
    EXPECT_THAT(At(20, 0), Is(kRed));
    EXPECT_THAT(At(-40, 0), Is(kBlue)) << "later triangles cover earlier ones";
}

TEST_F(PixelTest, BlendsByTheShadersMeaningOfColorAtEverySize) {
    // Each expected value is the picture's colour (200, 100, 40) blended over the backdrop (0, 0,
    // 100). With colour (1, 0.5, 0) at alpha 0.5, red is 200 * 0.5 = 100, green 100 * 0.5 * 0.5 =
    // 25 and blue 0 + 100 * 0.5 = 50. BurnableBlending adds its colour instead: 100 + 0.2 * 255 =
    // 151. For Fader a higher alpha shows less: at 0.75 a quarter of the picture remains, so blue
    // is 10 + 75 = 85.
    const std::pair<std::string, Vec3> cases[] = {
        {"color: [1, 0.5, 0.25]", {200, 50, 10}},
        {"color: [1, 0.5, 0, 0.5]", {100, 25, 50}},
        {"shader: BurnableBlending", {200, 100, 40}},
        {"shader: BurnableBlending, color: [0, 0.2, 0.4, 0]", {200, 151, 142}},
        {"shader: BurnableBlending, color: [0, 0.2, 0, 1], _MultiplyColor: [1, 1, 1, 0.5]", {100, 75, 70}},
        {"shader: Fader, color: [0, 0, 0, 0.75]", {50, 25, 85}},
        {"shader: Additive, color: [1, 1, 1, 0.5]", {100, 50, 120}}};
    for (const auto& [material, expected] : cases) {
        // The larger size reaches past every edge of the screen, the smaller lies well inside it.
        for (const std::string size : {"[10, 10]", "[500, 500]"}) {
            Show(Thing(fmt::format("size: {}, material: {{{}}}", size, material)));
            Get<MeshRenderer>("Thing")->OwnMaterial()->SetTexture(Texture::FromImage({64, 64, {200, 100, 40, 255}}));
            Draw();
            EXPECT_THAT(At(0, 0), Is(expected)) << material << " at " << size;
        }
    }
}

TEST_F(PixelTest, ALargePictureIsFilledOnlyWhereItShowsAndHasNoDarkFringe) {
    Image picture(200, 150);
    // The lower 50 of 150 rows are solid. Drawn at twice the size they cover y from -150 to -51,
    // which is 40,000 pixels, below the limit of 60,000.
    for (int y = 0; y < 50; ++y) std::fill_n(&picture.At(0, y), 200, engine::Pixel{255, 0, 100, 255});
    Show(Thing("size: [400, 300]"));
    Get<MeshRenderer>("Thing")->OwnMaterial()->SetTexture(Texture::FromImage(picture));
    Draw();
    EXPECT_LT(stats.pixelsFilled, 400 * 300 / 2);
    EXPECT_THAT(At(-200, -150), Is(Vec3(255, 0, 100))) << "row 0 is at the bottom";
    EXPECT_THAT(At(199, -53), Is(Vec3(255, 0, 100)));
    // Paint and backdrop both have a blue of 100, so a dark seam between them would be the only
    // thing to change it.
    for (int y = -150; y < 150; ++y) ASSERT_NEAR(At(0, y).b, 100, 2) << y;
}

TEST_F(PixelTest, AShapeJoinsAnEarlierCallOnlyPastShapesThatItDoesNotOverlap) {
    // At one depth, in turn: red, green, red, green, and a red that overlaps the last green.
    const std::pair<std::string, int> row[] = {{"A1", -90}, {"B1", -50}, {"A2", -10}, {"B2", 30}, {"A3", 45}};
    std::string things;
    for (const auto& [name, x] : row)
        things += Thing("size: [30, 30]", fmt::format("name: {}, at: [{}, 0]", name, x)) + ",";
    Show(things);
    const engine::TexturePtr pictures[] = {Texture::FromImage({4, 4, {255, 0, 0, 255}}),
                                           Texture::FromImage({4, 4, {0, 255, 0, 255}})};
    // The first letter of the name picks the picture: A is red, B is green.
    for (const auto& [name, x] : row) Get<MeshRenderer>(name)->OwnMaterial()->SetTexture(pictures[name[0] - 'A']);
    Draw();
    EXPECT_EQ(stats.drawCalls, 3);
    EXPECT_THAT(At(-50, 0), Is(kGreen));
    EXPECT_THAT(At(-10, 0), Is(kRed));
    EXPECT_THAT(At(25, 0), Is(kGreen));
    EXPECT_THAT(At(40, 0), Is(kRed)) << "the last red went behind the green that it overlaps";
}

TEST_F(PixelTest, LargePicturesSideBySideShareTheCallsOfTheirCutDownParts) {
    Image picture(100, 150, {0, 0, 255, 128});
    // The lower half is solid red and the upper half is blue at alpha 128. Drawn piece by piece,
    // the two pictures would take four calls; like parts share one, so two remain.
    for (int y = 0; y < 75; ++y) std::fill_n(&picture.At(0, y), 100, engine::Pixel{255, 0, 0, 255});
    Show(Thing("size: [200, 300]", "name: Left, at: [-100, 0]") + "," +
         Thing("size: [200, 300]", "name: Right, at: [100, 0]"));
    const engine::TexturePtr texture = Texture::FromImage(picture);
    for (const char* name : {"Left", "Right"}) Get<MeshRenderer>(name)->OwnMaterial()->SetTexture(texture);
    Draw();
    EXPECT_EQ(stats.drawCalls, 2) << "one for the translucent parts and one for the solid";
    EXPECT_THAT(At(-100, -100), Is(kRed));
    // Blue is 128 from the picture plus about half of the backdrop's 100, which makes 178.
    EXPECT_THAT(At(100, 100), Is(Vec3(0, 0, 100 / 2 + 128)));
}

TEST_F(PixelTest, WhatASolidPictureInFrontCoversIsNotFilled) {
    // Front spans x from -200 to 50, hence the colour change between 49 and 50. Filling both whole
    // would take 120,000 + 75,000 pixels; the limit is 126,000.
    Show(Thing("size: [400, 300]", "name: Back, at: [0, 0, -5]") + "," +
         Thing("size: [250, 300]", "name: Front, at: [-75, 0, -6]"));
    Get<MeshRenderer>("Back")->OwnMaterial()->SetTexture(Texture::FromImage({64, 64, {255, 0, 0, 255}}));
    Get<MeshRenderer>("Front")->OwnMaterial()->SetTexture(Texture::FromImage({64, 64, {0, 255, 0, 255}}));
    Draw();
    EXPECT_LT(stats.pixelsFilled, 400 * 300 * 1.05);
    EXPECT_THAT(At(-200, -150), Is(kGreen));
    EXPECT_THAT(At(49, 0), Is(kGreen));
    EXPECT_THAT(At(50, 0), Is(kRed));
    EXPECT_THAT(At(199, 149), Is(kRed));
}

TEST_F(PixelTest, WhatAPlainColourInFrontOrALaterViewCoversIsNotFilled) {
    const std::string hudEye = "{name: HudEye, components: {Camera: {size: 150, order: 1, layers: [Hud]}}}";
    const std::string back = Thing("size: [400, 300], color: [1, 0, 0]", "name: Back, at: [0, 0, -5]") + "," +
                             Thing("size: [40, 40], color: [0, 0, 1]", "name: Small, at: [150, 100, -5.5]");
    // The limits count whole screens of 120,000 pixels. Where the cover is solid and complete,
    // 1.05 leaves no room for filling Back as well. The other two covers must let more be drawn:
    // the last spans x from -200 to 50, and the areas add up to 120,000 + 1,600 + 75,000 =
    // 196,600, above the lower limit of 180,000.
    const struct {
        const char* cover;
        const char* where;
        double mostScreens;
        Vec3 small;  // what is seen where the small square is
        Vec3 back;   // and where only the large one is
    } cases[] = {
        {"size: [400, 300], color: [0, 1, 0]", "at: [0, 0, -6]", 1.05, kGreen, kGreen},              // in the same view
        {"size: [400, 300], color: [0, 1, 0]", "at: [0, 0, 10], layer: Hud", 1.05, kGreen, kGreen},  // a later one
        {"size: [400, 300], color: [0, 1, 0, 0.5]", "at: [0, 0, 10], layer: Hud", 3, {0, 128, 128}, {128, 128, 0}},
        {"size: [250, 300], color: [0, 1, 0]", "at: [-75, 0, 10], layer: Hud", 3, kBlue, kGreen},  // leaves it bare
    };
    for (const auto& [cover, where, mostScreens, small, behind] : cases) {
        Show(fmt::format("{},{},{}", back, Thing(cover, fmt::format("name: Front, {}", where)), hudEye));
        SCOPED_TRACE(cover);
        EXPECT_LT(stats.pixelsFilled, 400 * 300 * mostScreens);
        if (mostScreens > 2) {
            EXPECT_GT(stats.pixelsFilled, 400 * 300 * 1.5) << "what shows through is drawn";
        }
        EXPECT_THAT(At(150, 100), Is(small));
        EXPECT_THAT(At(-150, 0), Is(behind));
    }
}

TEST_F(PixelTest, AShaderThatReadsTheScreenSeesWhatALaterViewCoversBesideIt) {
    // Half a screen to the right is 200 units, so the lens at (-100, 0) shows what lies at (100,
    // 0). Small and Back must therefore be drawn there, although the later view covers that half.
    AddFile("shaders/Look.glsl",
            "#pragma screen\nvoid main() { gl_FragColor = texture2D(_Screen, screenUv + vec2(0.5, 0)); }");
    Show(Thing("size: [400, 300], color: [1, 0, 0]", "name: Back, at: [0, 0, -5]") + "," +
         Thing("size: [40, 40], color: [0, 0, 1]", "name: Small, at: [100, 0, -5.5]") + "," +
         Thing("size: [200, 300], material: {shader: Look}", "name: Lens, at: [-100, 0, -6]") + "," +
         Thing("size: [200, 300], color: [0, 1, 0]", "name: Front, at: [100, 0, 10], layer: Hud") +
         ", {name: HudEye, components: {Camera: {size: 150, order: 1, layers: [Hud]}}}");
    EXPECT_THAT(At(-100, 0), Is(kBlue));
    EXPECT_THAT(At(-100, 50), Is(kRed));
    EXPECT_THAT(At(100, 0), Is(kGreen));
}

TEST_F(PixelTest, OffsetsWrapAndATurnedPictureStillReadsLeftToRight) {
    Image stripes(64, 64, {255, 0, 0, 255});
    // Red on the left, green on the right. A half turn still reads red first, while a negative
    // scale mirrors it. An offset of 0.5 moves the green half to the left, and -3 is a whole
    // number of pictures and changes nothing. The points tested, a quarter of the side from the
    // centre, are in the middle of each half.
    for (int y = 0; y < 64; ++y) std::fill_n(&stripes.At(32, y), 32, engine::Pixel{0, 255, 0, 255});
    const std::tuple<std::string, std::string, Vec3, Vec3> cases[] = {
        {"", "rotation: [0, 180, 0]", kRed, kGreen},
        {"", "scale: [-1, 1]", kGreen, kRed},
        {"offset: [0.5, 0]", "rotation: 0", kGreen, kRed},
        {"offset: [-3, 0.3]", "rotation: 0", kRed, kGreen}};
    for (const auto& [material, pose, left, right] : cases) {
        for (const int side : {100, 300}) {
            Show(Thing(fmt::format("size: [{0}, {0}], material: {{{1}}}", side, material), "name: Thing, " + pose));
            Get<MeshRenderer>("Thing")->OwnMaterial()->SetTexture(Texture::FromImage(stripes));
            Draw();
            EXPECT_THAT(At(-side / 4, 0), Is(left)) << material << pose << " at " << side;
            EXPECT_THAT(At(side / 4, 0), Is(right)) << material << pose << " at " << side;
        }
    }
}

TEST_F(PixelTest, AShaderGetsItsUniformsItsTexturesAndTheScreen) {
    AddFile("shaders/Swap.glsl", R"(#pragma screen
#pragma switch strength
uniform sampler2D _Extra;
uniform float strength; // = 0.5
void main() { gl_FragColor = vec4(texture2D(_Screen, screenUv).b, texture2D(_Extra, _ExtraUv).g * strength, 0, 1); }
)");
    // With a tiling of 0 each pixel reads the same spot, x = 1.75, which wraps to 0.75 in the
    // green half of the pair. Half strength makes that 128, and the red channel holds the
    // backdrop's blue, 100.
    Show(Thing("size: [50, 50], material: {shader: Swap, _Extra: {picture: pair, tiling: [0, 0], offset: [1.75, 0]}}"));
    EXPECT_THAT(At(0, 0), Is(Vec3(100, 128, 0)));
    // The shader names strength as its switch, so at 0 the object is not drawn at all.
    Get<MeshRenderer>("Thing")->OwnMaterial()->SetFloat("strength", 0);
    Draw();
    EXPECT_EQ(stats.drawCalls, 0);
}

// Of the pictures that outlive a level, the next keeps on the device only those that it or the one before drew.
TEST_F(PixelTest, APictureGoesToTheDeviceWhenFirstDrawnAndLeavesItTwoLevelsAfterItWasLastDrawn) {
    // A single blue pixel: 11 bytes of header and 3 of colour. The length is given because two of
    // the bytes are zero.
    AddFile("art/blue.webp", std::string("P6 1 1 255\n\0\0\xff", 14));
    const engine::TexturePtr pair = world.GetResources().Load<Texture>("pair");
    const engine::TexturePtr blue = world.GetResources().Load<Texture>("blue");
    const auto shown = [](const std::string& picture, const std::string& keys = "name: Thing") {
        return Thing("picture: " + picture + ", size: [100, 50]", keys);
    };

    // The blue picture belongs to this level but lies far outside the view, so it is loaded
    // without going to the device.
    Show(shown("pair") + ", " + shown("blue", "name: Far, at: [1000, 0]"));
    EXPECT_TRUE(pair->onDevice);
    EXPECT_FALSE(blue->onDevice);
    Show(shown("blue"));
    EXPECT_THAT(At(0, 0), Is(kBlue));
    // The pair was last drawn in the first level. It is still on the device in this third one and
    // gone in the fourth.
    Show(shown("blue"));
    EXPECT_TRUE(pair->onDevice);
    Show(shown("blue"));
    EXPECT_FALSE(pair->onDevice);
    Show(shown("pair"));
    EXPECT_TRUE(blue->onDevice);
    EXPECT_THAT(At(-40, 0), Is(kRed));
    EXPECT_THAT(At(40, 0), Is(kGreen));
}

// A picture that the view has left is freed after a while, and decoded again before the view reaches it once more.
TEST_F(PixelTest, APictureTheViewHasLeftIsFreedAndIsBackBeforeTheViewReturns) {
    const engine::TexturePtr pair = world.GetResources().Load<Texture>("pair");
    Show(Thing("picture: pair, size: [100, 50]"));
    const auto moveAndDraw = [&](float x, int frames) {
        engine::Find("Eye")->SetPosition({x, 0, -12});
        for (int i = 0; i < frames; ++i) {
            Step();
            Draw();
        }
    };

    // The view now spans x from 150 to 550 and the picture ends at 50, so it is out of sight but
    // close by.
    moveAndDraw(350, 120);
    EXPECT_TRUE(pair->onDevice) << "half a view away is near";
    moveAndDraw(1000, 120);
    EXPECT_TRUE(pair->onDevice) << "kept for a while";
    moveAndDraw(1000, 120);
    EXPECT_FALSE(pair->onDevice);

    moveAndDraw(350, 10);
    // How many frames the decoding takes is not fixed, so up to 500 more are allowed. The view
    // stays beside the picture meanwhile, and the single frame after the move to 0 must already
    // show it.
    for (int tries = 0; tries < 500 && !pair->onDevice; ++tries) moveAndDraw(350, 1);
    EXPECT_TRUE(pair->onDevice);
    moveAndDraw(0, 1);
    EXPECT_THAT(At(-40, 0), Is(kRed));
    EXPECT_THAT(At(40, 0), Is(kGreen));
}

TEST_F(PixelTest, PreparingMultipliesEachColourByItsAlphaRoundedToTheNearest) {
    // Every colour with every alpha, red and blue apart so that the device's order of them shows.
    Image picture(256, 256);
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (int value = 0; value < 256; ++value) {
            const auto byte = [](int number) { return static_cast<std::uint8_t>(number); };
            picture.At(value, alpha) = {byte(value), byte(value / 2), byte(255 - value), byte(alpha)};
        }
    }
    Image prepared = picture;
    device.Prepare(prepared);
    // This pixel has red 0 and blue 255 at full alpha, which multiplying leaves as they are. A 255
    // in the first channel therefore means that the device swaps the two.
    const bool isBlueFirst = prepared.At(0, 255).r == 255;
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (int value = 0; value < 256; ++value) {
            const engine::Pixel straight = picture.At(value, alpha);
            // A channel of 155 at alpha 128 gives 77.8 and must become 78; cutting off the
            // fraction would give 77.
            const auto scaled = [&](int channel) { return static_cast<int>(std::lround(channel * alpha / 255.0)); };
            const engine::Pixel got = prepared.At(value, alpha);
            ASSERT_EQ(isBlueFirst ? got.b : got.r, scaled(straight.r)) << value << " at alpha " << alpha;
            ASSERT_EQ(got.g, scaled(straight.g)) << value << " at alpha " << alpha;
            ASSERT_EQ(isBlueFirst ? got.r : got.b, scaled(straight.b)) << value << " at alpha " << alpha;
            ASSERT_EQ(got.a, alpha);
        }
    }
}

TEST_F(PixelTest, EveryShippedShaderCompiles) {
    for (const std::string& name : world.GetResources().ListFiles("shaders", ".glsl")) {
        Show(Thing("size: [50, 50], color: [1, 1, 1, 0.5], shader: " + name));
        const engine::MaterialPtr material = Get<MeshRenderer>("Thing")->OwnMaterial();
        // A shader whose switch is at 0 is skipped, and the draw call counted below would be
        // missing.
        material->SetFloat(material->GetShader().Switch(), 1);
        Draw();
        EXPECT_EQ(stats.drawCalls, 1) << name;
    }
}

struct Banner : engine::Component {
    void OnOverlay(engine::Overlay& overlay) override { overlay.Picture({0, 0, 100, 50}, picture); }

    engine::TexturePtr picture;
};

TEST_F(PixelTest, ACameraDrawsIntoATextureThatTheOverlayShowsUpright) {
    // Sky fills the upper half of Spy's view, and being on the Hud layer it is hidden from the
    // main camera. The overlay puts the 100 by 50 picture in the top left corner, so it covers y
    // from 100 to 150: red at 140, green at 110, and the bare backdrop at 90.
    Show(Thing("size: [900, 150], color: [1, 0, 0]", "name: Sky, at: [0, 75], layer: Hud") +
         ", {name: Spy, at: [0, 0, -1], components: {Camera: {size: 150, order: -1, clearColor: [0, 1, 0]}}}");
    const auto banner = engine::Find("Spy")->AddComponent<Banner>();
    banner->picture = Get<engine::Camera>("Spy")->target = Texture::Blank({32, 32});
    Step();
    Draw();
    EXPECT_THAT(At(-150, 140), Is(kRed));
    EXPECT_THAT(At(-150, 110), Is(kGreen));
    EXPECT_THAT(At(-150, 90), Is(kBackdrop));
}

TEST_F(PixelTest, TextIsDrawnInsideItsBoundsAndOutlivesAFullGlyphSheet) {
    Show("{name: Sign, components: {TextMesh: {text: \"Quill\\n墨あ\", fontSize: 40, anchor: LowerLeft}}}");
    std::vector<Vec3> inked;
    for (int y = -150; y < 150; ++y) {
        for (int x = -200; x < 200; ++x) {
            // The backdrop has no red, so a strong red can only come from the text.
            if (At(x, y).r > 128) inked.emplace_back(x, y, 0);
        }
    }
    const engine::Bounds ink = engine::Bounds::Of(inked);
    const engine::Bounds bounds = Get<engine::TextMesh>("Sign")->WorldBounds();
    EXPECT_TRUE(bounds.Contains(ink.min) && bounds.Contains(ink.max));
    EXPECT_LT(glm::distance(ink.Size(), bounds.Size()), 25);

    const Image before = screen;
    constexpr int kSide = engine::GlyphSheet::kSidePixels;
    // A picture as large as the whole sheet leaves no room for the glyphs already there, so the
    // next draw has to place them again and still give the same screen.
    engine::WorldLocal<engine::GlyphSheet>().Add({kSide, kSide, {255, 0, 0, 255}});
    Draw();
    const auto isClose = [](engine::Pixel a, engine::Pixel b) { return std::abs(a.r - b.r) < 8; };
    EXPECT_TRUE(std::ranges::equal(screen.pixels, before.pixels, isClose));
}

}  // namespace
