/*
 * Moves the Zezo straight to a chosen or the following screen, and logs objects that lie too near
 * in depth. Both teleports end in TeleportToScreen, which takes the camera along.
 */
#include "framework/camera/game_camera.h"
#include "framework/camera/screen_manager.h"
#include "framework/world/game_world_manager.h"
#include "hud/elements/hud_element.h"
#include "level/zezo/logic_zezo.h"
#include "terrain/physics/physics_character.h"

namespace {

constexpr float kNearestDepth = -9.5f;

}  // namespace

void JX_GameWorldManager::TeleportToScreen(int id) {
    const auto screen = JX_ScreenManager::Instance->GetScreen(id);
    // An unknown id or a level without a Zezo leaves everything where it is.
    if (!screen || !zezo) return;
    zezo->SetAutoMove(false, MoveDirection::Stop);
    zezo->GetZezoPhysics()->SetPositionWithoutDetectingCollisions(Vec3(screen->GetCameraCenter(), zezoZ));
    JX_GameCamera::Instance->ForceCameraPos(screen->GetCameraCenter());
}

void JX_GameWorldManager::TeleportToNextScreen() {
    const int count = JX_ScreenManager::Instance->GetScreenCount();
    // The remainder wraps round: with 3 screens, screen 2 leads to (2 + 1) % 3 = 0. The count is
    // tested first because a remainder by zero is undefined.
    if (count > 0) TeleportToScreen((GetCurrentScreenNumber() + 1) % count);
}

void JX_GameWorldManager::CheckZ() const {
    for (const auto object : engine::ActiveObjects()) {
        const Vec3 at = object->Position();
        if (at.z < kNearestDepth && !object->GetComponent<JX_HudElement>()) {
            engine::LogInfo(" POSITION < 9.5 - {} ({}, {}, {})", object->Name(), at.x, at.y, at.z);
        }
    }
}
