/*
 * Narrows a trigger to the Zezo and can also tie it to the camera, by limiting the body's
 * collision layers, refusing other bodies and adding a screen test to IsActivated.
 */
#include "framework/logic/logic_zezo_trigger.h"

#include <algorithm>

#include "framework/camera/game_camera.h"
#include "framework/camera/screen_manager.h"
#include "framework/world/game_world_manager.h"
#include "terrain/physics/physics.h"

void JX_LogicZezoTrigger::Describe(engine::Schema<JX_LogicZezoTrigger>& schema) {
    schema.Extends<JX_LogicTrigger>().Field("activateOnlyWhenZezo", &JX_LogicZezoTrigger::activateOnlyWhenZezo);
}

void JX_LogicZezoTrigger::Initialize() {
    if (const auto body = GetComponent<JX_Physics>()) {
        auto& ignored = body->doNotCollisionWith;
        for (const auto layer : engine::EnumValues<CollisionLayer>()) {
            // The count check skips layers that are already listed, so a second call adds nothing.
            if (layer != CollisionLayer::Zezo && std::ranges::count(ignored, layer) == 0) ignored.push_back(layer);
        }
    }
    JX_LogicTrigger::Initialize();
}

bool JX_LogicZezoTrigger::IsActivated() const {
    // Tested afresh at each update, so with the flag set the trigger can also turn off when the
    // camera leaves, though the Zezo is still listed.
    return JX_LogicTrigger::IsActivated() && (!activateOnlyWhenZezo || ZezoInsideScreen());
}

bool JX_LogicZezoTrigger::CanActivateTrigger(Ref<JX_Physics> body) const {
    return JX_GameWorldManager::Instance->IsZezo(body);
}

bool JX_LogicZezoTrigger::ZezoInsideScreen() const {
    const auto& camera = *JX_GameCamera::Instance;
    if (camera.GetCameraMode() == CameraMode::CameraVoid) return true;
    const auto screen = JX_ScreenManager::Instance->CalculateScreenByPosition(Owner().Position(), true);
    // No screen at the trigger's position counts as outside.
    return screen && screen->IsCurrentScreen(camera.GetPosition());
}
