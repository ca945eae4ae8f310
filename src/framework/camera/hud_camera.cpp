/*
 * Copies the game camera's orthographic size when called; later zooms don't reach it.
 */
#include "framework/camera/hud_camera.h"

#include "engine/graphics/camera.h"
#include "framework/camera/game_camera.h"

void JX_HudCamera::Initialize() {
    GetComponent<engine::Camera>()->size = JX_GameCamera::Instance->GetOrthographicSize();
}
