#pragma once

#include "framework/camera/game_camera.h"
#include "framework/camera/screen_manager.h"
#include "framework/world/game_world_manager.h"
#include "level/zezo/logic_zezo.h"
#include "support/game_test.h"
#include "terrain/physics/physics_character.h"

/// A flat level, under way: a room, a room twice as wide, and a room with a checkpoint.
class ThreeRoomsTest : public GameTest {
protected:
    void SetUp() override { Play("start ThreeRooms\nuntil ready"); }

    static JX_GameWorldManager& World() { return *JX_GameWorldManager::Instance; }
    static JX_GameCamera& Camera() { return *JX_GameCamera::Instance; }
    static JX_ScreenManager& Screens() { return *JX_ScreenManager::Instance; }
    static void PutZezoAt(float x) {
        World().GetZezo()->GetZezoPhysics()->SetPositionWithoutDetectingCollisions({x, 110, World().zezoZ});
    }
};
