/*
 * Drives single HUD elements with simulated fingers inside a running level and checks where they
 * stand, which of them takes a touch and what the touch changes. An element is made as an object
 * or from a template, registered with the HUD by name, and only then touched through its quad. A
 * touch or a lift runs a frame, in which the element applies its effects, so the outcome can be
 * read straight afterwards.
 */
#include "engine/graphics/text_mesh.h"
#include "hud/elements/hud_element_dragable.h"
#include "hud/elements/hud_sliding_bar.h"
#include "hud/elements/hud_text.h"
#include "hud/hud_test.h"
#include "services/audio/audio_manager.h"

namespace {

/// Counts its taps, and can be made to do something on each.
class Counter : public JX_HudElement {
public:
    void ApplyHudElementEffects() override {
        if (!isElementPressUpAndFingerReleased()) return;
        // Counted before the callback runs, because a callback may take this very element out of
        // the HUD.
        ++taps;
        if (onTap) onTap();
    }

    int taps = 0;
    std::function<void()> onTap;
};

class HudElementTest : public HudTest {
protected:
    /// 48 by 36, at a fraction of the basic HUD from its middle.
    static Ref<Counter> AddCounter(const std::string& name, Vec2 at, int priority = 0) {
        const auto object = engine::CreateObject(name);
        object->SetXY(at);
        object->SetLocalScale({0.1f, 0.1f, 1});
        const auto counter = object->AddComponent<Counter>();
        counter->alignment = HudAlignment::Center;
        counter->priority = priority;
        Hud().AddHudElement(name);
        return counter;
    }
};

TEST_F(HudElementTest, IsPlacedInwardFromItsCorner) {
    const Vec2 far = Hud().hudSize;
    // Scale 0.1 gives 48 by 36, so the basic HUD is 480 by 360. From a corner, x is 0.1 * 480 + 5
    // + 24 = 77 and y is 0.05 * 360 + 7 + 18 = 43, the last terms being half the element's size.
    // From the centre, offset and half size are left out, which leaves 48 and 18.
    const std::pair<std::string, Vec2> cases[] = {
        {"BottomLeft", {77, 43}},         {"BottomRight", {far.x - 77, 43}},     {"TopLeft", {77, far.y - 43}},
        {"TopRight", far - Vec2(77, 43)}, {"Center", far / 2.0f + Vec2(48, 18)},
    };
    for (const auto& [corner, expected] : cases) {
        const auto element =
            Add(corner, "{at: [0.1, 0.05], scale: [0.1, 0.1], components: {JX_HudElement: {alignment: " + corner +
                            ", positionOffsetX: 5, positionOffsetY: 7, clickQuadOffsetLeft: 10}}}");
        EXPECT_LT(glm::distance(Hud().WorldToHud(element->Owner().Position()), expected), 0.01f) << corner;
        EXPECT_NEAR(element->quad.leftBound, expected.x - 24, 0.01f) << corner;
        EXPECT_NEAR(element->quad.rightBound, expected.x + 24 + 10, 0.01f) << "the left offset widens the right side";
    }
}

TEST_F(HudElementTest, ATapIsAPressAndALiftOnTheTopmostElement) {
    const auto under = AddCounter("Under", {0, 0});
    const auto over = AddCounter("Over", {0, 0}, 5);
    const auto beside = AddCounter("Beside", {0.3f, 0});
    Tap("Under");
    // Both lie at one point, so the priority of 5 decides, whichever of them the tap was aimed at.
    EXPECT_EQ(over->taps, 1);

    // A finger that slides off taps nothing, there or where it ends.
    Touch(0, "Over");
    Touch(0, "Beside");
    Lift(0);
    // One that is blocked does not either.
    Hud().SetHudBlocked(true);
    Tap("Over");
    Hud().SetHudBlocked(false);
    EXPECT_EQ(over->taps + under->taps + beside->taps, 1);

    over->SetCanControl(false);
    Tap("Over");
    // An element without control lets the touch through to the one beneath it.
    EXPECT_EQ(under->taps, 1);
}

TEST_F(HudElementTest, TheRegistrySurvivesChangesDuringAPassAndDestroyedElements) {
    const auto first = AddCounter("First", {-0.3f, 0}, 2);
    const auto second = AddCounter("Second", {0.3f, 0}, 1);
    first->onTap = [] { Hud().RemoveHudElement("First"); };
    Touch(0, "First");
    Touch(1, "Second");
    // Queued without a frame, so that both fingers lift in the same pass and First removes itself
    // while Second still waits its turn.
    Game().Push({.kind = engine::DeviceEvent::Kind::FingerUp, .fingerId = 0});
    Lift(1);
    EXPECT_EQ(second->taps, 1) << "skipped when the element before it left";

    Touch(0, "Second");
    engine::DestroyImmediate(second->Owner());
    Step();
    Lift(0);
    EXPECT_FALSE(Hud().HasHudElement("Second"));
    const auto namesake = AddCounter("Second", {0.3f, 0});
    Tap("Second");
    EXPECT_EQ(namesake->taps, 1);
}

TEST_F(HudElementTest, ATextIsHitAroundItsDrawnMiddle) {
    const auto text = Add<JX_HudText>("Line", R"({
        components: {JX_HudText: {alignment: Center, useCustomTextPack: true, textPackID: Menu, textID: voice}},
        children: [{name: AssociatedText, components: {TextMesh: {anchor: UpperLeft, fontSize: 8}}}]})");
    const engine::Bounds drawn = text->GetTextMesh()->WorldBounds();
    // An empty text would have no width and would meet the last expectation with 0 = 0.
    ASSERT_GT(drawn.Size().x, 10);
    EXPECT_LT(glm::distance(Vec2(text->quad.GetCenterPosition()), Hud().WorldToHud(drawn.Center())), 0.01f);
    EXPECT_NEAR(text->quad.width, 2 * drawn.Size().x, 0.01f);
}

TEST_F(HudElementTest, ADraggedObjectKeepsItsGripWhenTheFingerOutrunsIt) {
    const auto crate = engine::CreateObject("Crate");
    crate->SetXY(Hud().Center());
    const auto handle =
        Add<JX_HudElementDragable>("Handle", "{scale: [20, 20], components: {JX_HudElementDragable: {}}}");
    handle->gameobjectToControl = crate;
    Step(2);

    Touch(0, Hud().halfHudSize + Vec2(5, 5));
    // A jump of (100, 50) in one frame. The grip began 5 units off the middle, so the crate must
    // move by the jump and not onto the finger.
    Touch(0, Hud().halfHudSize + Vec2(105, 55));
    Lift(0);
    EXPECT_LT(glm::distance(Vec2(crate->Position()), Hud().Center() + Vec2(100, 50)), 0.1f);
}

TEST_F(HudElementTest, AVolumeBarFollowsTheFingerAndSoundsOnlyWhileHeld) {
    const auto bar = Add<JX_HudSlidingBar>("Bar", R"({
        components: {MeshRenderer: {},
                     JX_HudSlidingBarSFX: {alignment: Center, normalMesh: {size: [200, 20]}, touchedMesh: {size: [200, 20]}},
                     JX_AudioComponent: {clipName: Zezo_Paint, isLoop: true}},
        children: [{name: HudSlidingBarValue, components: {MeshRenderer: {}}}]})");
    JX_AudioManager& audio = *JX_AudioManager::Instance;
    audio.AddGameObjectFx(bar->Owner());

    // The knob travels 60 units either way on a bar 200 wide. At 0.35 the finger is 70 - 100 = -30
    // from the middle, and (-30 + 60) / 120 = 0.25. At 0.1 and 0.85 it is at -80 and 70, past the
    // ends, so knob and volume stop there.
    const struct { float finger, volume, knob; } cases[] = {{0.1f, 0, -60}, {0.35f, 0.25f, -30}, {0.85f, 1, 60}};
    for (const auto& [finger, volume, knob] : cases) {
        Touch(0, "Bar", finger);
        EXPECT_NEAR(audio.GetFXVolume(), volume, 0.001f);
        EXPECT_NEAR(bar->Owner().Child(0)->Position().x - Hud().Center().x, knob, 0.1f);
    }
    EXPECT_TRUE(audio.IsFxPlaying("Zezo_Paint", bar->Owner()));
    Lift(0);
    EXPECT_FALSE(audio.IsFxPlaying("Zezo_Paint", bar->Owner()));
}

TEST_F(HudElementTest, TheResolutionArrowsWrapRoundEvenASingleResolution) {
    Add("DisplayLabel", R"({components: {JX_HudButtonWithText: {doNotLoadText: true}},
                            children: [{name: AssociatedText, components: {TextMesh: {}}}]})");
    Add("Apply", "{components: {JX_HudScreenResolutionApply: {}}}");
    const auto arrow = Add("Previous", "{components: {JX_HudScreenResolutionButton: {Left: true}}}");
    const auto label = Get<engine::TextMesh>("DisplayLabel");
    // Cleared so that the text found below can only come from the click.
    label->SetText("");
    arrow->DoClick(0);
    Step(2);
    EXPECT_EQ(label->Text(), "1280 x 720");
}

TEST_F(HudElementTest, TheLanguageButtonOfAPausedMinigameLeadsThereAndBack) {
    JX_MenuManager& menus = *JX_MenuManager::Instance;
    menus.SetGameState(GameState::Minigame);
    menus.SetGameState(GameState::PauseMinigameSettingsMenu);
    Add("Language", R"({components: {MeshRenderer: {}, JX_HudSelectLanguageButton:
        {alignment: Center, priority: 1000, normalMesh: {size: [50, 50]}}}})");
    Tap("Language");
    EXPECT_EQ(State(), GameState::SelectLanguagePause);
    // Asking for the general settings menu must end in the minigame's own, since the pause began
    // there.
    menus.SetGameState(GameState::PauseSettingsMenu);
    EXPECT_EQ(State(), GameState::PauseMinigameSettingsMenu);
}

}  // namespace
