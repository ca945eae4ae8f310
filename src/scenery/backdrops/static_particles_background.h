#pragma once

#include "framework/camera/game_camera.h"

/// A layer of specks that follows the camera sideways, by a tenth of its motion for each unit of depth.
class JX_StaticParticlesBackground : public engine::Component {
public:
    void OnStart() override { initPos = Owner().Position(); }
    void OnLateUpdate() override {
        if (const auto camera = JX_GameCamera::Instance) {
            Owner().SetPosition(initPos + Vec3(camera->GetPosition().x * initPos.z * kSharePerDepth, 0, 0));
        }
    }

private:
    static constexpr float kSharePerDepth = 0.1f;

    Vec3 initPos{};
};
