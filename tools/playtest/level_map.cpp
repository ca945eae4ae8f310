/*
 * Draws a whole level into one picture by freezing a headless game and joining captures taken tile
 * by tile. DrawLevelMap measures the rooms first, clears the cut-scenes, stretches the backdrop
 * over the measured area and only then takes the views. The steps share one Tiling: its corner is
 * the lowest, leftmost point of the rooms, its count the grid in tiles. The backdrop has to be
 * placed before View starts to move the camera.
 */
#include "playtest/level_map.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "engine/graphics/mesh_renderer.h"
#include "framework/camera/game_camera.h"
#include "framework/camera/screen.h"
#include "playtest/player.h"
#include "playtest/script.h"
#include "playtest/start.h"
#include "scenery/backdrops/backdrop_layer.h"
#include "scenery/cutscenes/cut_scene.h"

namespace playtest {
namespace {

// Both tile sizes have the ratio 4:3, at 1.5 pixels a unit; with differing ratios the captures
// would not meet at their edges.
constexpr engine::Resolution kTilePixels{720, 540};
constexpr Vec2 kTileSize{480, 360};  // units
constexpr float kSettleSeconds = 1;

struct Tiling {
    Vec2 corner;
    glm::ivec2 count;
};

Tiling CoverRooms() {
    const auto rooms = engine::FindComponents<JX_Screen>();
    if (rooms.empty()) throw Failure("the scene has no room");
    Vec2 low(rooms[0]->quad.GetCenterPosition()), high = low;
    for (const auto room : rooms) {
        low = glm::min(low, Vec2(room->quad.leftBound, room->quad.bottomBound));
        high = glm::max(high, Vec2(room->quad.rightBound, room->quad.topBound));
    }
    // An overhang below 5% of a tile gets no tile of its own: 500 units across are 1.04 tiles and
    // give one column, 530 are 1.10 and give two.
    constexpr float kSlack = 0.05f;  // of a tile
    return {low, glm::ceil((high - low) / kTileSize - kSlack)};
}

/// Makes a quad wider about its middle, showing more of its repeating picture.
void Widen(engine::Mesh& quad, float factor) {
    const Vec2 low = quad.Vertices()[0], high = quad.Vertices()[2], lowUv = quad.Uvs()[0], highUv = quad.Uvs()[2];
    // Width and picture coordinates grow in the same proportion, so the picture repeats and does
    // not stretch. Factor 3 adds one full width on each side.
    const Vec2 growth((factor - 1) / 2, 0), more = (high - low) * growth, moreUv = (highUv - lowUv) * growth;
    quad.Clear();
    quad.AddQuad(low - more, high + more, lowUv - moreUv, highUv + moreUv);
}

/// Spreads one landscape behind the whole level: repeated in every room, its horizons would pass for ground.
void SpreadBackdrop(const Tiling& tiling) {
    const Vec2 count = tiling.count, center = tiling.corner + count * kTileSize / 2.0f;
    JX_GameCamera::Instance->ForceCameraPos(center);
    for (const auto layer : engine::FindComponents<BackdropLayer>()) {
        layer->MoveBackground();
        layer->SetComponentEnabled(false);
        // For 6 by 2 tiles, the quad is widened 3 times here and scaled by 2 below, ending 6 times
        // as wide and twice as high.
        Widen(layer->GetComponent<engine::MeshRenderer>()->OwnMesh(), count.x / count.y);
        layer->Owner().SetXY(center + (Vec2(layer->Owner().Position()) - center) * count.y);
        layer->Owner().SetLocalScale({count.y, count.y, 1});
    }
}

/// Takes away what a cut-scene lays over the level, such as the dark in which the first level opens.
void ClearCutScenes() {
    for (const auto cutScene : engine::FindComponents<JX_CutScene>()) cutScene->Owner().SetActiveRecursively(false);
}

/// The map is put together from views, each taken with the world standing still.
engine::Image View(HeadlessGame& game, Vec2 center) {
    const auto camera = JX_GameCamera::Instance;
    camera->ForceCameraPos(center);
    game.Step();
    // The step may have moved the camera, so it is placed again for the capture.
    camera->ForceCameraPos(center);
    for (const auto other : engine::FindComponents<engine::Camera>()) other->hiddenLayers.emplace_back("Hud");
    camera->GetCamera()->size = kTileSize.y / 2;
    return game.Capture();
}

}  // namespace

engine::Image DrawLevelMap(Options options, const std::string& scene, bool challenge) {
    options.size = kTilePixels;
    HeadlessGame game(options);
    Player player(game);
    StartScene(player, scene, challenge ? Variant::Challenge : Variant::Normal);
    player.Wait(kSettleSeconds);
    engine::SetTimeScale(0);

    const Tiling tiling = CoverRooms();
    ClearCutScenes();
    SpreadBackdrop(tiling);
    engine::Image map(tiling.count.x * kTilePixels.width, tiling.count.y * kTilePixels.height);
    for (int row = 0; row < tiling.count.y; ++row) {
        for (int column = 0; column < tiling.count.x; ++column) {
            const engine::Image tile = View(game, tiling.corner + (Vec2(column, row) + 0.5f) * kTileSize);
            for (int y = 0; y < kTilePixels.height; ++y) {
                // Row 0 is the lowest row of tiles and fills the map's first pixel rows, so tiles
                // join only if Capture puts its lowest pixels first too.
                std::copy_n(&tile.At(0, y), kTilePixels.width,
                            &map.At(column * kTilePixels.width, row * kTilePixels.height + y));
            }
        }
    }
    return map;
}

}  // namespace playtest
