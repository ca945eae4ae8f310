#include "enemies/void/logic_void_wall.h"

#include "framework/camera/configuration_manager.h"
#include "framework/camera/game_camera.h"

void JX_LogicVoidWall::Describe(engine::Schema<JX_LogicVoidWall>& schema) {
    schema.Extends<JX_Logic>().Field("isDestroyable", &JX_LogicVoidWall::isDestroyable);
}

void JX_LogicVoidWall::UpdatePosition() {
    const float halfView = JX_ConfigurationManager::GetInstance()->GetGameSize().x / 2;
    Owner().SetXY(JX_GameCamera::Instance->GetPosition() + Vec3(halfView, 0, 0));
}
