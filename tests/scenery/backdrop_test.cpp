/*
 * Checks where backdrop layers stand as the camera moves, how they drift, and whether they fill
 * the view. Places are compared with worked numbers, while cover is judged from captured pictures,
 * by taking two that differ in one thing and comparing their pixels. LookAt sets the view for the
 * tests that need a certain camera position, and must come after Begin, which starts the level and
 * its camera.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/drawing/batcher.h"
#include "engine/graphics/image.h"
#include "scenery/backdrops/background_moving.h"
#include "scenery/backdrops/magenta_background_moving.h"
#include "scenery/lights/lightning_bolt.h"
#include "scenery/scenery_test.h"

namespace {

class BackdropTest : public SceneryTest {
protected:
    // Updates the layers by hand after moving the camera, so that they take their places for the
    // new view without a frame being stepped.
    static void LookAt(Vec2 point) {
        JX_GameCamera::Instance->ForceCameraPos(point);
        for (const auto layer : engine::FindComponents<BackgroundMoving>()) layer->OnLateUpdate();
    }

    engine::Image CaptureOn(Color behind) {
        JX_GameCamera::Instance->GetCamera()->clearColor = behind;
        return Game().Capture();
    }

    int CountGapPixels() {
        constexpr int kUnseen = 6;  // of 255
        // Where the backdrop is opaque, both pictures agree; where the clear colour shows through,
        // they differ. A difference above 6 of 255 means that more than about 2% of it shows. One
        // channel is enough, as black and white differ equally in all three.
        const engine::Image onBlack = CaptureOn(engine::kBlack), onWhite = CaptureOn(engine::kWhite);
        int gaps = 0;
        for (std::size_t i = 0; i < onBlack.pixels.size(); ++i)
            gaps += onWhite.pixels[i].g - onBlack.pixels[i].g > kUnseen;
        return gaps;
    }
};

TEST_F(BackdropTest, ALayerMovesByTheShareOfItsDepth) {
    // Placed at x = 200 and seen from 100 right of the room's centre. The deepest is placed relative to the camera.
    const std::pair<float, float> kDepthsAndPlaces[]{{-9, 110},   {-8.5f, 200}, {-7, 150}, {-3, 200}, {0, 200},
                                                     {0.5f, 230}, {3, 270},     {6, 300},  {7, 540}};
    std::string layers;
    for (const auto& [z, x] : kDepthsAndPlaces) {
        layers += fmt::format("  - {{name: At{0}, at: [200, 50, {0}], components: {{BackgroundMoving: }}}}\n", z);
    }
    Begin(layers +
          "  - {name: Astray, at: [200, -900, 3], components: {BackgroundMoving: }}\n"
          "  - {name: Specks, at: [200, 50, 4], components: {JX_StaticParticlesBackground: }}\n");
    Wait(1);
    // The specks go by the camera's own x, which is 240 at rest, and not by its distance from the
    // room's centre, which is 0 here.
    EXPECT_FLOAT_EQ(PlaceOf("Specks").x, 200 + 240 * 0.4f);

    LookAt({340, 180});
    for (const auto& [z, x] : kDepthsAndPlaces) {
        // At depth 3 the share is 0.7, which gives 200 + 100 * 0.7 = 270. At depth 7 the layer
        // stands 200 from the camera, at 340 + 200 = 540.
        const Vec3 place = PlaceOf(fmt::format("At{}", z));
        EXPECT_NEAR(place.x, x, 0.01f) << "z = " << z;
        EXPECT_EQ(place.y, 50);
    }
    EXPECT_NEAR(PlaceOf("Astray").x, 270, 0.01f) << "outside every room, it goes by the nearest";
}

TEST_F(BackdropTest, DriftingLayersStayWithinTheirBounds) {
    Begin(
        "  - {name: Cloud, at: [500, 200], components: {BackgroundTranslateAndReappear: {Speed: 600}}}\n"
        "  - {name: Buoy, components: {BackgroundTranslateAndReappear: {Speed: 60, YMovement: true, YMax: 30}}}\n");
    int returns = 0, restingFrames = 0;
    for (int frame = 0; frame < 300; ++frame) {
        const Vec3 cloud = PlaceOf("Cloud"), buoy = PlaceOf("Buoy");
        Step();
        // The cloud drifts to the left, so its x grows only in a step that puts it back on the
        // right.
        returns += PlaceOf("Cloud").x > cloud.x;
        restingFrames += PlaceOf("Buoy") == buoy;
        ASSERT_NEAR(PlaceOf("Buoy").y, 15, 17);
    }
    EXPECT_THAT(returns, testing::AnyOf(2, 3));
    // About 60 of the 300 frames are left for motion. At one unit a frame that is two crossings of
    // the buoy's 30 units.
    EXPECT_NEAR(restingFrames, 240, 30);
}

TEST_F(BackdropTest, TheBlotCrawlsOnlyOnUnpaintableGroundAndHurriesWhenPaintedOn) {
    Begin("");
    Wait(2);
    const auto layer = Get<JX_MagentaBackgroundMoving>("Blot")->GetComponent<engine::Renderer>();
    const engine::Image with = Game().Capture();
    layer->SetEnabled(false);
    const engine::Image without = Game().Capture();
    std::vector<Vec3> changed;  // in the world, whose view begins at x = -80 and has two pixels to a unit
    for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x) {
            // Pixel (768, 154) lies at 768 / 2 - 80 = 304 and 154 / 2 = 77 in the world. Only
            // pixels that the blot makes bluer by more than 4 count.
            if (with.At(x, y).b - without.At(x, y).b > 4) changed.emplace_back(x / 2 - 80, y / 2, 0);
        }
    }
    const auto area = engine::Bounds::Of(changed);
    EXPECT_NEAR(area.min.x, 304, 4);
    EXPECT_NEAR(area.max.x, 436, 4);
    EXPECT_NEAR(area.max.y, 77, 3);

    // Steps one frame itself and gives how far the texture slid in it, so two calls measure two
    // different frames.
    const auto pace = [&] {
        const Vec2 before = layer->SharedMaterial()->TextureOffset();
        Step();
        return glm::distance(before, layer->SharedMaterial()->TextureOffset());
    };
    const float calm = pace();
    // The strokes run between x = 320 and 420, well inside the unpaintable stretch, where the blot
    // lies.
    Play("stroke 320 60 420 60 320 60 420 60 320 60 420 60 320 60 420 60 320 60 420 60 &\nwait 1.2");
    EXPECT_NEAR(pace() / calm, 3, 0.1f);
}

TEST_F(BackdropTest, EveryBackdropCoversTheCornersOfAHugeLevelCheaply) {
    std::vector<std::string> names{"MarginBackdrop"};
    for (const auto world : {"Shore", "Moor", "Peat", "Kilns", "Storm"}) {
        for (const auto variant : {"", "2", "3"}) names.push_back(fmt::format("{}Backdrop{}", world, variant));
    }
    const std::pair<engine::Resolution, Vec2> kViews[]{
        {{1260, 540}, {3600, -540}}, {{720, 540}, {-1200, 900}}, {{1260, 540}, {2160, 900}}};
    for (const std::string& name : names) {
        Begin("  - {template: Room, at: [3600, -540]}\n  - {template: Room, at: [-1200, 900]}\n  - {template: " + name +
              "}\n");
        // The Hud would cover gaps in the backdrop and add its own pixels to the cost.
        for (const auto camera : engine::FindComponents<engine::Camera>()) camera->hiddenLayers.emplace_back("Hud");
        for (const auto& [size, point] : kViews) {
            Game().Resize(size);
            Step(2);
            LookAt(point);
            // Set off on purpose, so that the checks do not depend on when the storm would strike
            // by itself.
            if (const auto storm = engine::FindComponent<JX_LightningBolt>()) storm->ActivateLightning();
            SCOPED_TRACE(fmt::format("{} at ({}, {})", name, point.x, point.y));
            EXPECT_EQ(CountGapPixels(), 0);
            // On average a pixel of the window may be filled three times: 2,041,200 fills for 1260
            // by 540.
            EXPECT_LE(Game().Draw().pixelsFilled / (size.width * size.height), 3);
        }
        // The next backdrop needs a fresh game, without this one's window size and hidden layers.
        Restart();
    }
}

}  // namespace
