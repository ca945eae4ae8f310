/*
 * Plays with the ink palette in a running level and checks what it draws, which ink ends up in
 * hand and when it folds. Taps open it and choose from it, while the brush manager holds the
 * chosen ink and the paint left, which the bar and the reset offer follow. Opening and folding
 * take time, so a test lets frames pass before it looks at the outcome.
 */
#include "engine/graphics/renderer.h"
#include "hud/hud_test.h"
#include "hud/palette/hud_palette.h"
#include "terrain/paint/brush_manager.h"

namespace {

class PaletteTest : public HudTest {
protected:
    void SetUp() override {
        // The level is started before the inks are given, because GiveInks needs its HUD and
        // world.
        HudTest::SetUp();
        GiveInks();
    }

    static JX_HudPalette& Palette() { return *JX_HudPalette::Instance; }
    static JX_BrushManager& Brush() { return *JX_BrushManager::Instance; }
    static TerrainColor Ink() { return Brush().GetSelectedBrushTerrainColor(); }
    static bool IsDrawn(const char* name) { return Get<JX_HudElement>(name)->IsDrawn(); }

    void Settle() { Step(50); }
    void Open() {
        Tap("HudPalette");
        Settle();
        // A failed assertion leaves only this helper; the calling test runs on.
        ASSERT_TRUE(Palette().GetIsUnFolded());
    }
};

TEST_F(PaletteTest, OffersTheOwnedInksAndFoldsAfterAChoice) {
    Open();
    EXPECT_TRUE(IsDrawn("HudGreen"));
    EXPECT_FALSE(IsDrawn("HudRed") || IsDrawn("HudColorBar"));
    Tap("HudGreen");
    EXPECT_EQ(Ink(), TerrainColor::Green);
    Settle();
    EXPECT_TRUE(Palette().GetIsFolded());
    EXPECT_TRUE(IsDrawn("HudColorBar") && IsDrawn("HudColorEmpty"));
    EXPECT_FALSE(IsDrawn("HudGreen"));

    Palette().GetNewColor(TerrainColor::Red);
    Open();
    Tap("HudRed");
    EXPECT_EQ(Ink(), TerrainColor::Red);
}

TEST_F(PaletteTest, FastAccessSwapsTheEraserAndTheLastInk) {
    Open();
    Tap("HudPaletteFastAccess");
    Settle();
    EXPECT_EQ(Ink(), TerrainColor::Black);
    EXPECT_TRUE(Palette().GetIsFolded());
    EXPECT_FALSE(IsDrawn("HudColorEmpty"));

    Tap("HudPalette");
    // No frames to settle between the taps: the second arrives while the palette is still opening
    // and counts as a double tap, which swaps the eraser for blue.
    Tap("HudPalette");
    Settle();
    EXPECT_EQ(Ink(), TerrainColor::Blue) << "a double tap";
    EXPECT_TRUE(Palette().GetIsFolded() && IsDrawn("HudColorEmpty"));
}

TEST_F(PaletteTest, FoldsWhenThePlayerTurnsBackToTheGame) {
    Open();
    Touch(0, Hud().halfHudSize);
    Lift(0);
    Settle();
    EXPECT_TRUE(Palette().GetIsFolded());

    Open();
    Play("wait 4\npress right\nwait 2.8");
    EXPECT_TRUE(Palette().GetIsUnFolded());
    // The count that folds the palette must stand still while control is off. It has 2.8 seconds
    // now; 2 more would pass the 4 at which it has folded below, and after a restart 1.2 would be
    // too few.
    Input().DisableControl();
    Play("wait 2");
    EXPECT_TRUE(Palette().GetIsUnFolded());
    Input().EnableControl();
    Play("wait 1.2");
    EXPECT_TRUE(Palette().GetIsFolded());
    EXPECT_EQ(Ink(), TerrainColor::Blue);
}

TEST_F(PaletteTest, APauseOrADeathWhileItIsOpenBringsItBackWhole) {
    const Vec3 place = Get<engine::Renderer>("HudColorBar")->WorldBounds().min;
    const std::function<void()> interruptions[] = {[] { World().ResetLevel(); },
                                                   [] {
                                                       JX_MenuManager::Instance->SetGameState(GameState::PauseMainMenu);
                                                       JX_MenuManager::Instance->SetGameState(GameState::Playing);
                                                   }};
    for (const auto& interrupt : interruptions) {
        Open();
        interrupt();
        Settle();
        EXPECT_TRUE(Palette().GetIsFolded() && IsDrawn("HudColorBar") && IsDrawn("HudColorEmpty"));
        EXPECT_FALSE(IsDrawn("HudBlue") || IsDrawn("HudPaletteFastAccess") || IsDrawn("HudNoPaintingsLeft"));
        EXPECT_LT(glm::distance(Get<engine::Renderer>("HudColorBar")->WorldBounds().min, place), 0.01f);
    }
}

TEST_F(PaletteTest, TheBarDrainsFromTheTopAndAnEmptyOneOffersAReset) {
    const auto bar = Get<engine::Renderer>("HudColorBar");
    const engine::Bounds full = bar->WorldBounds();
    Brush().UsePainting(200);
    Step();
    EXPECT_NEAR(bar->WorldBounds().min.y, full.min.y, 0.01f);
    EXPECT_NEAR(bar->WorldBounds().Size().y, full.Size().y * Brush().GetRemainingPaintingPercentage(), 0.01f);
    EXPECT_FALSE(IsDrawn("HudPaletteResetLevel"));

    // Uses up whatever is left, so the bar is empty and the offer starts to appear.
    Brush().UsePainting(100000);
    Tap("HudPaletteResetLevel");
    EXPECT_EQ(State(), GameState::Playing) << "it is still flying in";
    Touch(0, Hud().halfHudSize);
    Settle();
    EXPECT_TRUE(IsDrawn("HudNoPaintingsLeft"));
    Lift(0);
    Settle();
    EXPECT_FALSE(IsDrawn("HudNoPaintingsLeft"));
    Tap("HudPaletteResetLevel");
    EXPECT_EQ(State(), GameState::PauseHudPaletteConfirmResetLevel);
}

TEST_F(PaletteTest, AResetOfferThatHasBegunToFadeOutFadesAllTheWay) {
    const auto offer = Get<engine::Renderer>("HudPaletteResetLevel");
    Brush().UsePainting(100000);
    Settle();
    ASSERT_EQ(offer->GetColor().a, 1);

    Brush().RefillPainting();
    Step(10);
    // Ten frames into the fade-out the paint is gone again. The offer must go on fading instead of
    // turning round, so its alpha still drops in the next frame.
    Brush().UsePainting(100000);
    const float alpha = offer->GetColor().a;
    Step();
    EXPECT_LT(offer->GetColor().a, alpha) << "the paint ran out again on the way";
    Settle();
    // The first wait covers the rest of the fade-out and the second the way back.
    Settle();
    EXPECT_EQ(offer->GetColor().a, 1) << "and then it came back";
}

}  // namespace
