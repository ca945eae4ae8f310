#pragma once

#include "framework/logic/logic.h"

class JX_GraphicsSpriteWithMultipleAtlas;
class JX_LogicShyphonithShoot;

/// The Shyphonith that stands at the side of its minigame and shoots whatever the player touches.
class JX_LogicPlayerShyphonith : public JX_Logic {
public:
    static void Describe(engine::Schema<JX_LogicPlayerShyphonith>& schema);

    void Initialize() override;
    void Reset() override;
    LogicState UpdateState() override;
    void ChangeState(LogicState state) override;

    /// Raises the gun.
    void ShootPosition() { mSetPosition = true; }
    void Shoot(Vec3 position);
    /// Lowers the gun.
    void RedoAttack() { mRedoAttack = true; }

private:
    void Fire();

    Ref<JX_LogicShyphonithShoot> shoot;
    Ref<JX_GraphicsSpriteWithMultipleAtlas> sprite;
    Vec3 mGunPosition;
    Vec3 mGunShootPositionFinal;
    float shootWidth = 10;
    bool mSetPosition = false;
    bool mDoShoot = false;
    bool mRedoAttack = false;
};
