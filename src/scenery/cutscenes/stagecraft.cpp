/*
 * Helpers that cut-scenes share for moving backgrounds and for the Void; they keep no state of
 * their own and work on the layers and the camera directly.
 */
#include "scenery/cutscenes/stagecraft.h"

#include "engine/graphics/mesh_renderer.h"
#include "framework/camera/game_camera.h"
#include "framework/camera/screen_manager.h"
#include "framework/graphics/animated_uv.h"

void ScrollLayers(std::span<const Ref<engine::MeshRenderer>> layers, float texturesPerSecond) {
    for (const auto layer : layers) {
        engine::Material& material = *layer->OwnMaterial();
        const Vec2 offset = material.TextureOffset();
        // The fmod keeps the offset between -1 and 1, so it does not lose precision in a long
        // scene.
        material.SetTextureOffset({offset.x, std::fmod(offset.y - texturesPerSecond * engine::DeltaTime(), 1.0f)});
    }
}

bool SetLayerSwinging(const engine::MeshRenderer& layer, bool swinging) {
    const auto animator = layer.GetComponent<AnimatedUV>();
    // False means either that the layer was not swinging or that it has no AnimatedUV to swing it.
    return animator && std::exchange(animator->ROTATINGX, swinging);
}

void LooseTheVoid(Vec3 point) {
    JX_GameCamera& camera = *JX_GameCamera::Instance;
    camera.ChangeCameraMode(CameraMode::CameraVoid, true);
    if (const auto room = JX_ScreenManager::Instance->CalculateScreenByPosition(point, true)) {
        // When no room is found the camera mode has still changed, but the Void's sprite is not
        // moved.
        camera.ResetVoidSpriteToPositionX(room->CalculateCamPos().x);
    }
}
