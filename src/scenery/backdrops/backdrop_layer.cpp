/*
 * Moves a repeating picture with the camera and stretches its quad over the view. Initialize takes
 * the tile size from the mesh as it was supplied, which must happen before CoverView first
 * replaces that mesh. After that OnLateUpdate advances drift and sway, MoveBackground places the
 * object from them and the camera, and CoverView rebuilds the quad around the new position.
 */
#include "scenery/backdrops/backdrop_layer.h"

#include "engine/graphics/mesh_renderer.h"
#include "framework/camera/configuration_manager.h"
#include "framework/camera/game_camera.h"
#include "framework/camera/screen_manager.h"

namespace {

/// How far a layer that shared none of the camera's motion would sink between a level's middle and its top, in units.
constexpr float kMostSinking = 80;
/// Allows for a camera that shakes after the layer has moved.
constexpr float kOverhang = 20;

}  // namespace

void BackdropLayer::Describe(engine::Schema<BackdropLayer>& schema) {
    schema.Extends<BackgroundMoving>()
        .Field("drift", &BackdropLayer::drift)
        .Field("sway", &BackdropLayer::sway)
        .Field("swayPeriod", &BackdropLayer::swayPeriod)
        .Field("isWeather", &BackdropLayer::isWeather);
}

void BackdropLayer::Initialize() {
    // A second run would take the moved position for initPos and the stretched quad for the tile.
    if (IsInitialized()) return;
    BackgroundMoving::Initialize();
    renderer = GetComponent<engine::MeshRenderer>();
    tileSize = renderer->LocalBounds().Size();
    MeasureLevel();
}

void BackdropLayer::MeasureLevel() {
    const JX_ScreenManager& rooms = *JX_ScreenManager::Instance;
    // Without rooms the defaults stay, and halfHeight of 1 keeps the division in MoveBackground
    // valid.
    if (rooms.GetScreenCount() == 0) return;
    float bottom = rooms.GetScreen(0)->quad.bottomBound, top = bottom;
    for (int id = 0; id < rooms.GetScreenCount(); ++id) {
        bottom = std::min(bottom, rooms.GetScreen(id)->quad.bottomBound);
        top = std::max(top, rooms.GetScreen(id)->quad.topBound);
    }
    middleHeight = (bottom + top) / 2;
    // With bounds at 0 and 1000 and a screenHeightFactorInPixels of 200 this gives 400. The lower
    // limit matters in a low level: bounds 200 apart would otherwise give 0, a divisor in
    // MoveBackground.
    halfHeight = std::max(top - bottom - rooms.screenHeightFactorInPixels, rooms.screenHeightFactorInPixels) / 2;
}

void BackdropLayer::OnLateUpdate() {
    if (!renderer) return;
    if (canUpdate) {
        // A jump by a whole tile sideways does not show, because the picture repeats. glm::mod
        // also wraps a negative drift upwards, so -1 with a tile of 10 becomes 9.
        drifted = glm::mod(drifted + drift * engine::DeltaTime(), tileSize);
        swayPhase = glm::fract(swayPhase + engine::DeltaTime() / swayPeriod);
    }
    // Even while the game is paused, since the window may be resized.
    MoveBackground();
}

void BackdropLayer::MoveBackground() {
    const Vec2 camera = JX_GameCamera::Instance->GetPosition();
    const float share = CameraShare();
    Vec2 shift = share * camera;
    if (!isWeather) {
        const float climb = engine::Clamp((camera.y - middleHeight) / halfHeight, -1.0f, 1.0f);
        // At a share of 0.7 and a climb of 1 the layer hangs 0.3 * 80 = 24 units below the
        // camera's height, and at a climb of -1 as far above it.
        shift.y = camera.y - climb * (1 - share) * kMostSinking;
    }
    const float angle = 2 * engine::kPi * swayPhase;
    Owner().SetXY(Vec2(initPos) + shift + drifted + sway * Vec2(std::sin(angle), std::cos(angle)));
    // Comes after SetXY, since the quad is laid out relative to the object's new position.
    CoverView(camera);
}

void BackdropLayer::CoverView(Vec2 camera) {
    const Vec2 reach = JX_ConfigurationManager::GetInstance()->GetGamePlusBordersSize() / 2.0f + kOverhang;
    // The view's middle in the layer's own coordinates. With the camera at x 500, the layer at 350
    // and a reach of 220, the quad runs from -70 to 370; a tile of 100 then gives texture
    // coordinates from -0.2 to 4.2.
    const Vec2 center = camera - Vec2(Owner().Position());
    Vec2 low = center - reach, high = center + reach;
    // Exactly one tile high, so that the vertical texture coordinate runs from 0 to 1 and the
    // picture does not repeat upwards.
    if (!isWeather) low.y = -(high.y = tileSize.y / 2);

    engine::Mesh& mesh = renderer->OwnMesh();
    mesh.Clear();
    mesh.AddQuad(low, high, low / tileSize + 0.5f, high / tileSize + 0.5f);
}
