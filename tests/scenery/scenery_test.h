/*
 * Gives scenery tests a small level to play in. Begin writes the level's file with the test's own
 * objects and starts it, and has to come before the other helpers, which work on the running
 * level.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/graphics/renderer.h"
#include "framework/camera/game_camera.h"
#include "framework/world/game_world_manager.h"
#include "level/zezo/logic_zezo.h"
#include "support/game_test.h"

/// Two rooms with a level floor, unpaintable from x = 300 to 440, and the Zezo at x = 100.
class SceneryTest : public GameTest {
protected:
    // The objects are list entries of the scene file, indented by two spaces and ended by a
    // newline. An empty string leaves the yard bare.
    void Begin(const std::string& objects) {
        AddFile("scenes/Yard.yaml",
                "objects:\n"
                "  - {template: Level, set: {JX_LevelLoader: {levelNumber: 201}}}\n"
                "  - {template: SceneryYard.Ground}\n"
                "  - {template: StartPoint, at: [100, 80]}\n" +
                    objects);
        Play("start Yard\nuntil ready");
    }

    void Wait(float seconds) { Step(engine::RoundToInt(seconds / Game().FrameSeconds())); }
    static JX_GameWorldManager& World() { return *JX_GameWorldManager::Instance; }
    static Vec3 PlaceOf(std::string_view name) { return engine::Find(name)->Position(); }
    static void PutZezoAt(float x) { World().GetZezo()->SetInitialPosition({x, 106, World().zezoZ}); }
};
