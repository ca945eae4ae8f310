/*
 * Turns the game's requests into gun animations and rays. ShootPosition, Shoot and RedoAttack only
 * leave flags behind, and UpdateState acts on them: Idle goes to Attack to raise the gun, Attack
 * fires what is pending, and AlertToIdle lowers it again. UpdateState does not leave AlertToIdle
 * by itself.
 */
#include "minigames/shyphonith/logic_player_shyphonith.h"

#include "enemies/walkers/logic_shyphonith_shoot.h"
#include "framework/graphics/graphics_sprite_with_multiple_atlas.h"

namespace {

constexpr Vec3 kMuzzle{40, 15, 0};
constexpr float kRayBehindSprite = 0.01f;

}  // namespace

void JX_LogicPlayerShyphonith::Describe(engine::Schema<JX_LogicPlayerShyphonith>& schema) {
    schema.Extends<JX_Logic>().Field("shootWidth", &JX_LogicPlayerShyphonith::shootWidth);
}

void JX_LogicPlayerShyphonith::Initialize() {
    shoot = GetComponentInChildren<JX_LogicShyphonithShoot>();
    sprite = GetComponentInChildren<JX_GraphicsSpriteWithMultipleAtlas>();
    // Measured once, so the rays start from here even if the figure is moved later.
    mGunPosition = Owner().Position() + kMuzzle;
    JX_Logic::Initialize();
}

void JX_LogicPlayerShyphonith::Reset() {
    shoot->ForceHide();
    // A flag kept from the last game would raise or lower the gun unasked in the next one.
    mSetPosition = mDoShoot = mRedoAttack = false;
    JX_Logic::Reset();
}

void JX_LogicPlayerShyphonith::Shoot(Vec3 position) {
    PlayFx("Shyphonith_shoot_minigame");
    mGunShootPositionFinal = position;
    // There is room for one pending shot. Two calls before the next UpdateState play two sounds
    // but fire one ray, at the later position.
    mDoShoot = true;
}

LogicState JX_LogicPlayerShyphonith::UpdateState() {
    switch (currentState) {
        case LogicState::Idle: return mSetPosition ? LogicState::Attack : currentState;
        case LogicState::Attack:
            if (sprite->IsAnimationDone()) sprite->SetAnimation("AttackIdle", false);
            // Taking the flag down makes one request fire once. A request made while Idle waits
            // until the gun is raised, and one made just before the gun is lowered still fires.
            if (std::exchange(mDoShoot, false)) Fire();
            return mRedoAttack ? LogicState::AlertToIdle : currentState;
        default: return currentState;
    }
}

void JX_LogicPlayerShyphonith::ChangeState(LogicState state) {
    switch (state) {
        case LogicState::Idle: sprite->SetAnimation("Idle", false); break;
        case LogicState::Attack:
            PlayFx("Shyphonith_shoot_charge_minigame");
            sprite->SetAnimation("AttackStart", false);
            break;
        case LogicState::AlertToIdle: sprite->SetAnimation("AttackStart", false, true); break;
        default: break;
    }
    JX_Logic::ChangeState(state);
}

void JX_LogicPlayerShyphonith::Fire() {
    sprite->SetAnimation("AttackShoot", false);
    shoot->SetDimensions(mGunPosition, mGunShootPositionFinal, shootWidth,
                         sprite->Owner().Position().z + kRayBehindSprite);
    shoot->Show();
    shoot->Hide();
}
