/*
 * Checks the scenery behind the menu: what is drawn on the title page and on the settings screen,
 * how long the blot's way out takes, and how a single layer fades and sparks.
 */
#include "engine/graphics/material.h"
#include "menus/menu_test.h"
#include "scenery/menu/main_menu_void.h"
#include "scenery/menu/menu_background.h"

namespace {

using MenuScenery = MenuTest;

TEST_F(MenuScenery, TheBlotKeepsToTheTitlePage) {
    Open();
    EXPECT_TRUE(IsDrawn("Eyes"));
    Tap({"SettingsButton"});
    EXPECT_FALSE(IsDrawn("Eyes"));
    EXPECT_TRUE(IsDrawn("Land"));

    const auto blot = Get<JX_MainMenuVoid>("Void");
    blot->GoInsideVoid();
    blot->Force();
    blot->GoOutsideVoid();
    // The animation still runs after 0.9 seconds and is over after 1.1, so it takes about one
    // second.
    Play("wait 0.9");
    EXPECT_TRUE(blot->IsDoingAnimation());
    Play("wait 0.2");
    EXPECT_FALSE(blot->IsDoingAnimation());
}

TEST_F(MenuScenery, ABlotLayerFadesWithItsTreeAndSparksNowAndThen) {
    LoadScene(R"(objects:
      - {template: Level, set: {JX_LevelLoader: {startingGameState: MainMenu}}}
      - {template: Room}
      - name: Tree
        components: {JX_MenuBackground: {}}
        children:
          - name: Blot
            components:
              MeshRenderer: {size: [10, 10], shader: VoidDepths}
              JX_MenuBackgroundMagenta: {useSharedMaterial: false, resparkChance: 0})");
    const engine::Material& material = *Get<engine::Renderer>("Blot")->OwnMaterial();
    // The alpha is set on the tree but read from the material of its child, so it has to be passed
    // down.
    Get<JX_MenuBackground>("Tree")->SetAllAlphaPerc(0.25f);
    EXPECT_FLOAT_EQ(material.GetColor().a, 0.25f);

    int litFrames = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        litFrames += material.GetColor("_BackgroundAddColor").b > 0;
    }
    // Both bounds matter: a layer that hardly sparks falls below 10 of the 120 frames, and one
    // that stays lit goes beyond 19.
    EXPECT_GE(litFrames, 10);
    EXPECT_LE(litFrames, 19);
}

}  // namespace
