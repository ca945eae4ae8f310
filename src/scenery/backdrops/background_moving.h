#pragma once

#include "framework/logic/logic.h"

class JX_ParticleSmoke;

/// A parallax layer. Its depth decides how much of the camera's motion it shares, and it lies where it was placed while
/// the camera is at the centre of its room.
class BackgroundMoving : public JX_Logic {
public:
    static void Describe(engine::Schema<BackgroundMoving>& schema);

    void Initialize() override;
    void OnLateUpdate() override;

    void SetInitDisplacement();
    void SetNoNeedToUpdate(bool noNeed) { noNeedToUpdate = noNeed; }
    virtual void MoveBackground();
    /// The size of its depth's share; 0 for a layer so deep that it is placed relative to the camera.
    float GetModifier() const;

protected:
    /// The part of the camera's motion that the layer follows: 1 at the horizon, negative before the playfield.
    float CameraShare() const;

    Vec3 initPos{};

private:
    bool yDisplacement = false;
    Ref<JX_ParticleSmoke> sonLateUpdate;
    bool noNeedToUpdate = false;
};
