/*
 * Holds a solid body against the right edge of the view while the camera is in the Void mode. Its
 * place is worked out afresh from the camera on every such update, so no error builds up. When the
 * Void sprite reports the end screen the body is switched off.
 */
#include "enemies/void/logic_void_wall.h"

#include "enemies/void/logic_void_sprite.h"
#include "framework/camera/configuration_manager.h"
#include "framework/camera/game_camera.h"
#include "terrain/physics/physics_solid_movable.h"

void JX_LogicVoidWall::Describe(engine::Schema<JX_LogicVoidWall>& schema) {
    schema.Extends<JX_Logic>().Field("isDestroyable", &JX_LogicVoidWall::isDestroyable);
}

void JX_LogicVoidWall::Initialize() {
    JX_Logic::Initialize();
    voidSprite = engine::FindComponent<JX_LogicVoidSprite>();
    physics = GetComponent<JX_PhysicsSolidMovable>();
    initialPosition = Owner().Position();
}

void JX_LogicVoidWall::Reset() {
    if (JX_GameCamera::Instance->GetCameraMode() == CameraMode::CameraVoid) physics->Enable();
    JX_Logic::Reset();
}

void JX_LogicVoidWall::ResetToInitialState() {
    JX_Logic::Reset();
    physics->CarryTo(initialPosition);
}

LogicState JX_LogicVoidWall::UpdateState() {
    if (JX_GameCamera::Instance->GetCameraMode() != CameraMode::CameraVoid) return currentState;
    UpdatePosition();
    if (voidSprite && voidSprite->HasArrivedToEndScreen() && physics->IsEnabled()) physics->Disable();
    return currentState;
}

void JX_LogicVoidWall::UpdatePosition() {
    const Vec3 camera = JX_GameCamera::Instance->GetPosition();
    // Half of both widths puts the body's near side on the view's edge: a view of 480 and a body
    // of 20 give 250.
    const float ahead = (JX_ConfigurationManager::GetInstance()->GetGameSize().x + physics->GetWidth()) / 2;
    physics->CarryTo({camera.x + ahead, camera.y, Owner().Position().z});
}
