/*
 * Checks where the camera stands and how much it shows while the window, the Zezo's position and
 * the camera mode change. The tests move the Zezo or call the camera, step a number of frames and
 * compare the position with values worked out from the rooms, whose edges lie at 480 and 1440.
 * Glides, zooms and shakes take time, so the number of steps is part of what is tested.
 */
#include "engine/graphics/camera.h"

#include "framework/camera/configuration_manager.h"
#include "framework/graphics/shake_camera.h"
#include "framework/three_rooms_test.h"

namespace {

class Cameras : public ThreeRoomsTest {
protected:
    static Vec2 At() { return Camera().GetPosition(); }
};

TEST_F(Cameras, TheViewFitsTheWindowAndEndsWhereTheLevelDoes) {
    // A 640 wide view centred on the first room at 240 would start at -80, so the camera moves to
    // 320. With black borders the game itself is 480 wide and 240 is right. At 1000 by 800 the
    // width stays 480 and the height grows to 480 * 800 / 1000 = 384.
    const struct {
        engine::Resolution window;
        bool blackBorders;
        Vec2 game, view;
        float cameraX;
    } cases[] = {
        {{1920, 1080}, false, {640, 360}, {640, 360}, 320},
        {{1280, 720}, true, {480, 360}, {640, 360}, 240},
        {{1024, 768}, false, {480, 360}, {480, 360}, 240},
        {{1000, 800}, false, {480, 360}, {480, 384}, 240},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window.width);
        Screens().usingBlackBorders = c.blackBorders;
        Game().Resize(c.window);
        Step(2);
        EXPECT_EQ(JX_ConfigurationManager::GetInstance()->GetGameSize(), c.game);
        EXPECT_EQ(JX_ConfigurationManager::GetInstance()->GetGamePlusBordersSize(), c.view);
        EXPECT_EQ(Camera().GetOrthographicSize(), c.view.y / 2);
        EXPECT_EQ(Get<engine::Camera>("HudCamera")->size, c.view.y / 2);
        EXPECT_EQ(At(), Vec2(c.cameraX, 180));
    }
}

TEST_F(Cameras, GlidesIntoTheNextRoomAndWaitsOutAPause) {
    PutZezoAt(500);
    Step();
    ASSERT_TRUE(Screens().HasChangedScreen());
    EXPECT_EQ(Screens().GetLastScreen()->id, 0);
    Step(15);
    // The glide runs from 320 to 720, and 0.625 of those 400 units puts the camera at 570. The
    // paused frames below must add nothing to it.
    EXPECT_NEAR(At().x, 320 + 400 * 0.625f, 0.1f);

    World().Pause();
    Step(60);
    EXPECT_NEAR(At().x, 320 + 400 * 0.625f, 0.1f);
    World().Unpause();
    Step(17);
    EXPECT_FALSE(Camera().IsTransitioning());
    EXPECT_EQ(At().x, 720);
}

TEST_F(Cameras, FollowsTheZezoThroughAWideRoomAsFarAsItsEdges) {
    // The wide room ends at 1440, and half a game width of 240 before that is 1200, where the
    // camera stops. In the last room it stops at 1600, which puts the right edge of the 640 wide
    // view at 1920.
    for (const auto& [zezoX, cameraX] : {std::pair{900.0f, 900.0f}, {1400.0f, 1200.0f}, {1500.0f, 1600.0f}}) {
        PutZezoAt(zezoX);
        Step(40);
        EXPECT_EQ(At(), Vec2(cameraX, 180));
    }
    EXPECT_TRUE(World().IsLastScreen());
}

TEST_F(Cameras, RoomsAreFoundByPosition) {
    // Height 900 lies outside the rooms. With false that means no room; with true a room is found
    // all the same.
    EXPECT_FALSE(Screens().CalculateScreenByPosition({1700, 900, 0}, false));
    EXPECT_EQ(Screens().CalculateScreenByPosition({1700, 900, 0}, true)->id, 2);
    EXPECT_EQ(Screens().CalculateScreenByPosition({600, 900, 0}, true)->id, 1) << "the later room wins a tie";
    EXPECT_EQ(Screens().GetScreen(1)->CalculateCurrentScreen({480, 100, 0})->id, 1) << "an edge belongs to both";
    EXPECT_FALSE(Screens().SameScreen({100, 100, 0}, {500, 100, 0}));
    EXPECT_TRUE(Screens().SameScreen({100, 100, 0}, {500, 900, 0}));
    // The right edge is at 480: 20 units away counts as being at the border, 30 units away does
    // not.
    EXPECT_TRUE(Screens().IsAtScreenBorder({460, 100, 0}, Direction::Right, 0.1f));
    EXPECT_FALSE(Screens().IsAtScreenBorder({450, 100, 0}, Direction::Right, 0.1f));
}

TEST_F(Cameras, ZoomsOntoAPointAndBack) {
    Camera().ChangeTargetCamPos(At());
    Camera().ZoomIn({120, 100, 0}, 0.5f, 180);
    Step(15);
    // After 15 steps the size has gone from 180 to 135, and x is half way from 320 to 120.
    EXPECT_NEAR(Camera().GetOrthographicSize(), 135, 0.01f);
    EXPECT_NEAR(At().x, 220, 0.1f);
    Step(20);
    EXPECT_EQ(At(), Vec2(120, 100));

    Camera().ZoomOut(CameraMode::CameraNormal);
    Step(35);
    EXPECT_EQ(Camera().GetCameraMode(), CameraMode::CameraNormal);
    EXPECT_EQ(Camera().GetOrthographicSize(), 180);
}

TEST_F(Cameras, TheVoidComesAndGoesWithTheModeThatTheCheckpointSaved) {
    World().SetCameraMode(CameraMode::CameraVoid, true);
    EXPECT_FALSE(Camera().VoidFinishedEatScreen());
    // The checkpoint was saved in normal mode, so the reset brings that back and removes the
    // void's objects.
    World().ResetLevel();
    Step();
    EXPECT_EQ(Camera().GetCameraMode(), CameraMode::CameraNormal);
    EXPECT_FALSE(engine::Find("VoidSprite") || engine::Find("VoidWall"));

    World().SetCameraMode(CameraMode::CameraVoid, true);
    const auto chaser = engine::Find("VoidSprite");
    // Setting the same checkpoint again saves the void mode with it. The reset then keeps the very
    // same chaser, as the old reference is still alive.
    World().SetCurrentCheckPoint(World().GetCurrentCheckPoint());
    World().ResetLevel();
    Step();
    EXPECT_EQ(Camera().GetCameraMode(), CameraMode::CameraVoid);
    EXPECT_TRUE(chaser && engine::Find("VoidWall"));
}

TEST_F(Cameras, AShakeEndsWithItsTimeOrWithAReset) {
    AddFile("templates/quake.yaml",
            "Quake: {components: {JX_ShakeCamera: {mDurationSeconds: 1, mShakeIntensityY: 9}}}");
    const auto quake = World().CreateGameObject(engine::Template::Load("Quake"))->GetComponent<JX_ShakeCamera>();
    const Vec2 rest = At();
    quake->ShakeCamera();
    Step(3);
    EXPECT_GT(std::abs(At().y - rest.y), 1);
    // Together with the 3 steps before, this goes past the shake's one second. The second shake
    // gets only a few steps, so there the reset must be what ends it.
    Step(60);
    EXPECT_EQ(At(), rest);

    quake->ShakeCamera();
    Step(3);
    World().ResetLevel();
    Step(3);
    EXPECT_EQ(At(), rest);
}

}  // namespace
