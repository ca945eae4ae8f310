/*
 * Copies the game camera's aspect and size to its own camera, which Initialize must look up before
 * UpdateResolution can be called.
 */
#include "framework/camera/paintings_camera.h"

#include "engine/graphics/camera.h"
#include "framework/camera/game_camera.h"

void JX_PaintingsCamera::Initialize() {
    paintingsCamera = GetComponent<engine::Camera>();
    UpdateResolution();
}

void JX_PaintingsCamera::UpdateResolution() {
    const auto gameCamera = JX_GameCamera::Instance->GetCamera();
    paintingsCamera->aspect = gameCamera->Aspect();
    paintingsCamera->size = gameCamera->size;
}
