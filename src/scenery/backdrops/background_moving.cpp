/*
 * Shifts a layer by a share of the camera's position, chosen from the layer's depth. Initialize
 * records where the layer was placed and SetInitDisplacement takes the room centre's share off in
 * advance, so both must precede the first MoveBackground. OnLateUpdate then derives the position
 * afresh from initPos, which keeps errors from adding up over the frames.
 */
#include "scenery/backdrops/background_moving.h"

#include "framework/camera/game_camera.h"
#include "framework/camera/screen_manager.h"
#include "scenery/particles/particle_smoke.h"

namespace {

constexpr float kPinnedToCameraZ = 6.5f;

struct DepthBand {
    float from;
    float share;
};

/// From the far distance inwards.
constexpr DepthBand kBehindPlayfield[]{{5.5f, 1}, {4.5f, 0.9f}, {3.5f, 0.8f}, {2.5f, 0.7f}, {1.5f, 0.5f}, {0.5f, 0.3f}};

}  // namespace

void BackgroundMoving::Describe(engine::Schema<BackgroundMoving>& schema) {
    schema.Extends<JX_Logic>()
        .Field("yDisplacement", &BackgroundMoving::yDisplacement)
        .Field("sonLateUpdate", &BackgroundMoving::sonLateUpdate);
}

void BackgroundMoving::Initialize() {
    JX_Logic::Initialize();
    noNeedToUpdate = false;
    initPos = Owner().Position();
    SetInitDisplacement();
}

void BackgroundMoving::SetInitDisplacement() {
    const auto room = JX_ScreenManager::Instance->CalculateScreenByPosition(initPos, true);
    // GetModifier drops the sign and copysign restores it. With a room centre at x 1000 and a
    // share of 0.7, initPos.x loses 700, which MoveBackground adds back when the camera is at
    // 1000. From kPinnedToCameraZ on nothing is taken off, so the placed x counts as an offset
    // from the camera.
    if (room) initPos.x -= room->GetCameraCenter().x * std::copysign(GetModifier(), CameraShare());
}

void BackgroundMoving::OnLateUpdate() {
    if (noNeedToUpdate || !canUpdate) return;
    MoveBackground();
    if (sonLateUpdate) sonLateUpdate->MoveAllParticles(engine::DeltaTime());
}

void BackgroundMoving::MoveBackground() {
    const float share = CameraShare();
    // Leaves the object untouched, so a position set by other code survives.
    if (share == 0) return;
    const Vec3 camera = JX_GameCamera::Instance->GetPosition();
    Owner().SetPosition(initPos + share * Vec3(camera.x, yDisplacement ? camera.y : 0, 0));
}

float BackgroundMoving::GetModifier() const {
    return Owner().Position().z < kPinnedToCameraZ ? std::abs(CameraShare()) : 0;
}

float BackgroundMoving::CameraShare() const {
    const float z = Owner().Position().z;
    if (z > -10 && z < -8.5f) return -0.9f;
    if (z > -8.5f && z < -6.5f) return -0.5f;
    // The first band that z reaches wins, so the table must stay sorted from far to near: a z of 3
    // passes over 5.5, 4.5 and 3.5 and takes 0.7 from 2.5.
    for (const DepthBand& band : kBehindPlayfield) {
        if (z >= band.from) return band.share;
    }
    return 0;
}
