/*
 * Fits an overlay to the game size and the camera's x and y in each late update, and does nothing
 * while there is no camera. Pausing hides it through the renderer and leaves `isEnabled` as it
 * was.
 */
#include "framework/graphics/heat_distortion_chase_camera.h"

#include "framework/camera/configuration_manager.h"
#include "framework/camera/game_camera.h"

void HeatDistortion_ChaseCamera::OnLateUpdate() {
    if (!JX_GameCamera::Instance) return;
    Owner().SetLocalScale(Vec3(JX_ConfigurationManager::GetInstance()->GetGameSize(), 1));
    Owner().SetXY(JX_GameCamera::Instance->GetPosition());
}

void HeatDistortion_ChaseCamera::Pause() {
    JX_GraphicsComponent::Pause();
    SetRendererEnabled(false);
}

void HeatDistortion_ChaseCamera::Unpause() {
    JX_GraphicsComponent::Unpause();
    SetRendererEnabled(true);
}
