#include "framework/boot/game_loader.h"

#include <vector>

#include "framework/boot/all_managers.h"
#include "framework/camera/paintings_camera.h"
#include "hud/curtain/hud_loading.h"

namespace {

std::vector<Ref<JX_Manager>> ManagersInOrderOfInitialization() {
    return {JX_TextManager::Instance,          JX_AudioManager::Instance,   JX_InputManager::Instance,
            JX_SocialNetworkManager::Instance, JX_ScreenManager::Instance,  JX_HudManager::Instance,
            JX_MenuManager::Instance,          JX_BrushManager::Instance,   JX_PhysicsManager::Instance,
            JX_GameWorldManager::Instance,     JX_ProfileManager::Instance, JX_Profiler::Instance};
}

void LoadStartingLevel() {
    auto& curtain = *JX_HudLoading::Instance;
    curtain.Initialize();
    curtain.Reset();
    curtain.Show(/*stopAllSoundFx=*/true, /*showLoadingSprite=*/true);
    curtain.ForceShow();
    engine::LoadScene(JX_GameWorldManager::Instance->startingLevel);
}

}  // namespace

void JX_GameLoader::Describe(engine::Schema<JX_GameLoader>& schema) {
    schema.Field("managers", &JX_GameLoader::managers).Required("addsManager", &JX_GameLoader::addsManager);
}

void JX_GameLoader::OnStart() {
    CreateManager(managers.gameCamera);
    CreateManager(managers.screenManager);
    JX_GameCamera::Instance->Initialize();
    JX_GameCamera::Instance->UpdateCamera();
    JX_PaintingsCamera::Instance->Initialize();
    StartRoutine(Boot());
}

engine::Routine JX_GameLoader::Boot() {
    const std::vector inOrderOfCreation{managers.textManager,
                                        managers.audioManager,
                                        managers.inputManager,
                                        managers.socialNetworkManager,
                                        addsManager,
                                        managers.hudManager,
                                        managers.menuManager,
                                        managers.brushManager,
                                        managers.physicsManager,
                                        managers.profileManager,
                                        managers.gameWorldManager,
                                        managers.profiler};
    for (const auto& manager : inOrderOfCreation) {
        // The ads manager costs nothing to make, and shares a frame with the HUD.
        if (manager != managers.hudManager) co_await engine::NextFrame();
        CreateManager(manager);
    }
    for (const auto manager : ManagersInOrderOfInitialization()) {
        co_await engine::NextFrame();
        manager->Initialize();
    }
    co_await engine::NextFrame();
    StartManagers();
    co_await engine::NextFrame();
    LoadStartingLevel();
}
