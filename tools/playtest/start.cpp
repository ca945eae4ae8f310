#include "playtest/start.h"

#include "app/components.h"
#include "framework/world/game_world_manager.h"
#include "playtest/player.h"
#include "playtest/script.h"

namespace playtest {

void StartScene(Player& player, const std::string& scene, Variant variant) {
    if (variant == Variant::Normal) {
        engine::LoadScene(scene);
        player.Step();
        return;
    }

    // The level flag is the world manager's, so that must exist first: boot, and have the boot lead to the scene.
    constexpr float kBootSeconds = 30;
    engine::LoadScene(app::kFirstScene);
    const auto hasArrived = [&] {
        if (const auto world = JX_GameWorldManager::Instance; world && engine::SceneName() != scene) {
            world->startingLevel = scene;
            world->SetCurrentLevelFlags(variant == Variant::Challenge ? LevelFlags::Challenge
                                                                      : LevelFlags::AfterTutorial);
            world->SetChallengeModeActivated(variant == Variant::Challenge);
        }
        return engine::SceneName() == scene;
    };
    if (!player.WaitUntil(hasArrived, kBootSeconds)) throw Failure("the game does not boot");
}

}  // namespace playtest
