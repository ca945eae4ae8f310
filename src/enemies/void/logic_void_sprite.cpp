#include "enemies/void/logic_void_sprite.h"

#include "framework/camera/game_camera.h"

void JX_LogicVoidSprite::Describe(engine::Schema<JX_LogicVoidSprite>& schema) {
    schema.Extends<JX_Logic>().Field("isDestroyable", &JX_LogicVoidSprite::isDestroyable);
}

Vec3 JX_LogicVoidSprite::GetNextCameraPosition() {
    return JX_GameCamera::Instance->GetPosition();
}

void JX_LogicVoidSprite::ResetToPositionX(float x) {
    JX_GameCamera::Instance->Owner().SetX(x);
    UpdatePosition();
}

void JX_LogicVoidSprite::ResetToInitialState() {
    JX_Logic::Reset();
    zezoSpeedModeActivated = false;
}

void JX_LogicVoidSprite::UpdatePosition() {
    Owner().SetXY(JX_GameCamera::Instance->GetPosition());
}
