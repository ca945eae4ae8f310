/*
 * Boots the game over many frames. OnStart makes the camera and screen managers and readies the
 * game camera at once; the Boot routine then creates the remaining managers, initialises them in
 * an order of their own, starts them together and requests the first level. Creation finishes
 * before Boot's initialisation steps begin, so a manager can reach the others through their
 * Instance while it initialises.
 */
#include "framework/boot/game_loader.h"

#include <functional>
#include <vector>

#include "framework/boot/all_managers.h"
#include "framework/camera/paintings_camera.h"
#include "hud/curtain/hud_loading.h"

namespace {

std::function<void()> Initialization(Ref<JX_Manager> manager) {
    return [manager] { manager->Initialize(); };
}

/// One a frame. The paint's camera needs only the game camera, whose projection it copies.
std::vector<std::function<void()>> InitializationSteps() {
    // The Instance references are copied while the list is built, so these managers must exist by
    // then; the paint's camera is looked up when its turn comes.
    return {Initialization(JX_TextManager::Instance),
            Initialization(JX_AudioManager::Instance),
            Initialization(JX_InputManager::Instance),
            [] { JX_PaintingsCamera::Instance->Initialize(); },
            Initialization(JX_SocialNetworkManager::Instance),
            Initialization(JX_ScreenManager::Instance),
            Initialization(JX_HudManager::Instance),
            Initialization(JX_MenuManager::Instance),
            Initialization(JX_BrushManager::Instance),
            Initialization(JX_PhysicsManager::Instance),
            Initialization(JX_GameWorldManager::Instance),
            Initialization(JX_ProfileManager::Instance),
            Initialization(JX_Profiler::Instance)};
}

void LoadStartingLevel() {
    auto& curtain = *JX_HudLoading::Instance;
    curtain.Initialize();
    curtain.Reset();
    curtain.Show(/*stopAllSoundFx=*/true, /*showLoadingSprite=*/true);
    curtain.ForceShow();
    // This just requests the level. The scene changes at the start of the next frame, with the
    // curtain already up.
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
    // The twelve creations take 11 waits, because the HUD skips its own. With 13 initialisations,
    // the start and the level, Boot spans 26 waits.
    for (const auto& manager : inOrderOfCreation) {
        // The ads manager costs nothing to make, and shares a frame with the HUD.
        if (manager != managers.hudManager) co_await engine::NextFrame();
        CreateManager(manager);
    }
    // The list is built once, after the last creation, and lives in the coroutine across the
    // waits.
    for (const auto& initialize : InitializationSteps()) {
        co_await engine::NextFrame();
        initialize();
    }
    co_await engine::NextFrame();
    StartManagers();
    co_await engine::NextFrame();
    LoadStartingLevel();
}
