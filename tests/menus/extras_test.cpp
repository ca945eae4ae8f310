/*
 * Walks through the extras of the menu: the minigame tickets, the art gallery, the achievements
 * screen and the medals that pop up. Each test starts from the same saved profile with the menu
 * open, and Visit moves between scenes by tapping a button and waiting for the next scene to be
 * ready. Pictures are recognised by comparing an element's mesh with the loaded resource, and
 * marks such as NewContent by whether a child's renderer is enabled. The last tests cover the
 * medal's place on the screen and lists that are too short.
 */
#include <gmock/gmock.h>

#include "engine/graphics/mesh_renderer.h"
#include "menus/achievements/achievement_icon.h"
#include "menus/menu_test.h"

namespace {

class Extras : public MenuTest {
protected:
    void SetUp() override {
        Play("profile menus/profiles/on-the-moor.xml");
        Open();
    }

    void Visit(std::string_view button, std::string_view scene) {
        Play(fmt::format("tap {}\nuntil scene {}\nuntil ready", button, scene));
    }
    static engine::MeshPtr MeshOf(std::string_view element) { return Get<engine::MeshRenderer>(element)->GetMesh(); }
    // The comparison is between pointers, so it relies on a resource loaded twice being the same
    // mesh.
    static bool Shows(std::string_view element, std::string_view picture) {
        return IsShown(element) && MeshOf(element) == engine::LoadResource<engine::Mesh>(picture);
    }
    // Searches the whole tree below the element. The answer is false if no object has that name,
    // and the last match decides if several do.
    static bool IsChildDrawn(std::string_view element, std::string_view child) {
        bool drawn = false;
        engine::Find(element)->VisitTree([&](const Object& object) {
            if (object.Name() == child) drawn = object.GetComponent<engine::Renderer>()->IsEnabled();
        });
        return drawn;
    }
    static bool IsNew(std::string_view element) { return IsChildDrawn(element, "NewContent"); }
};

TEST_F(Extras, TicketsShowTheProfileAndOpenTheirMinigames) {
    EXPECT_TRUE(IsNew("KickstarterButton"));
    Visit("KickstarterButton", "SelectLevel");
    EXPECT_EQ(LabelOf("RecordPoints"), "12.400");
    EXPECT_TRUE(IsChildDrawn("Crawlaggar", "Trophy") && !IsNew("Crawlaggar"));
    EXPECT_TRUE(!IsChildDrawn("Vaccumore", "Trophy") && IsNew("Vaccumore"));
    EXPECT_FALSE(Get<JX_HudElement>("Klimeth")->isTouchable);
    Play("press escape\nuntil scene Menu\nuntil ready");
    Visit("KickstarterButton", "SelectLevel");
    Visit("ExtrasBackToMainMenu", "Menu");
    Visit("KickstarterButton", "SelectLevel");

    // Puts a bare room in place of the minigame's scene, since the test only needs to see that the
    // ticket leads there.
    AddFile("scenes/Vaccumore.yaml", "objects: [{template: Level}, {template: Room}, {template: StartPoint}]");
    Tap({"Vaccumore"});
    EXPECT_TRUE(Shows("ArcadeMachine", "extras/vaccumore"));
    EXPECT_EQ(LabelOf("RecordPoints"), "350");
    Play("until scene Vaccumore");
    // Opening the Vaccumore has used up the last mark for new content.
    EXPECT_EQ(Profiles().GetUnviewedMinigameCount(), 0);
}

TEST_F(Extras, TheGalleryEnlargesAndClearsItsMarks) {
    Visit("ArtgalleryButton", "ArtGallery");
    EXPECT_TRUE(Shows("ImageLow", "gallery/page0-image0"));
    EXPECT_TRUE(!IsNew("Page0Image0") && IsNew("Page0Image2") && IsNew("Page0Image3"));
    EXPECT_FALSE(Get<JX_HudElement>("Page0Image1")->isTouchable);

    Tap({"Page0Image2"});
    // Each round begins with the picture enlarged, closes it in another way and enlarges it again
    // for the next. The third way is a touch near the corner, beside the picture.
    for (const auto close : {"tap ImageHigh", "press escape", "finger 0 down 20 20\nwait 0.1\nfinger 0 up"}) {
        SCOPED_TRACE(close);
        EXPECT_TRUE(Shows("ImageHigh", "gallery/page0-image2"));
        EXPECT_FALSE(IsShown("Page0Image2") || IsShown("ExtrasBackToMainMenu"));
        Play(fmt::format("{}\nwait 0.1", close));
        EXPECT_TRUE(Shows("ImageLow", "gallery/page0-image2"));
        EXPECT_TRUE(!IsDrawn("BlackQuad") && !IsNew("Page0Image2") && IsNew("Page0Image3"));
        Tap({"ImageLow"});
    }
    // The loop leaves the picture enlarged, so the first escape closes it and only the second
    // leaves the gallery.
    Play("press escape\nwait 0.1\npress escape\nuntil scene Menu\nuntil ready");
    EXPECT_EQ(Profiles().GetUnviewedArtGalleryCount(), 2);
}

TEST_F(Extras, TheGalleryTurnsNinePagesAndKeepsLockedPicturesHidden) {
    Visit("ArtgalleryButton", "ArtGallery");
    EXPECT_FALSE(IsShown("PreviousPageButton"));
    // The tap on the locked picture must not enlarge it, so the small view with the locked frame
    // still has to be there.
    Tap({"NextPageButton", "ImageLow"});
    EXPECT_TRUE(Shows("ImageLow", "gallery/frame/locked"));

    // Unlocks the pictures while the gallery is open on its second page; the pages turned to from
    // here on must show them.
    for (const auto picture : engine::EnumValues<UnlockedArtGallery>())
        Profiles().SetUnlockedArtGalleryHappened(picture);
    for (int page = 2; page <= 8; ++page) {
        Tap({"NextPageButton"});
        EXPECT_TRUE(Shows("ImageLow", fmt::format("gallery/page{}-image0", page)));
        EXPECT_TRUE(Shows(fmt::format("Page{}", page), "select_level/buttons/dot-selected"));
    }
    EXPECT_FALSE(IsShown("NextPageButton"));
    // Eight taps, for 7 down to 0, lead from the ninth page back to the first.
    for (int page = 7; page >= 0; --page) Tap({"PreviousPageButton"});
    EXPECT_TRUE(IsShown("Page0Image5") && !IsShown("Page1Image5") && !IsShown("PreviousPageButton"));
    Visit("ExtrasBackToMainMenu", "Menu");
}

TEST_F(Extras, TheAchievementsScreenListsEachOnceAndReopensAtItsStart) {
    Tap({"AchievementsButton"});
    std::set<engine::MeshPtr> medals;
    int held = 0;
    for (int page = 1; page <= 6; ++page) {
        if (page > 1) Tap({"NextPageButton"});
        EXPECT_EQ(IsShown("PreviousPageButton"), page > 1);
        EXPECT_EQ(IsShown("NextPageButton"), page < 6);
        for (int slot = 1; slot <= 4; ++slot) {
            medals.insert(MeshOf(fmt::format("AchievementSlot{}_Icon", slot)));
            held += Shows(fmt::format("AchievementSlot{}_Background", slot), "achievements/cards/held");
        }
    }
    // Six pages of four slots make 24, so a medal listed twice would leave the set smaller. A
    // missing icon would still count as one entry, hence the next check.
    EXPECT_EQ(medals.size(), 24u);
    EXPECT_FALSE(medals.contains(nullptr));
    EXPECT_EQ(held, 2);

    Tap({"escape", "AchievementsButton"});
    // The screen was left on its sixth page, so the first medal here shows that it does not
    // remember the page.
    EXPECT_EQ(MeshOf("AchievementSlot1_Icon"), GetAchievementIcon(Achievements::YOU_ARE_ZEZO));
    Tap({"AchievementsBackToMainMenu"});
    EXPECT_EQ(State(), GameState::MainMenu);
    EXPECT_FALSE(IsDrawn("AchievementSlot1_Icon") || IsDrawn("NextPageButton"));
}

TEST_F(Extras, NewMedalsPopUpOneAfterAnother) {
    Play("wait 9");
    const auto world = JX_GameWorldManager::Instance;
    // One medal is won twice but must be shown once. Otherwise it would appear again in the second
    // round below.
    for (const auto won : {Achievements::PACIFIST, Achievements::PACIFIST, Achievements::EASTER_EGG}) {
        world->SetAchievement(won);
    }
    for (const auto shown : {Achievements::PACIFIST, Achievements::EASTER_EGG}) {
        // Each medal takes 1.8 + 2.3 = 4.1 seconds of the script. The first look comes when it is
        // fully opaque, and the second medal is checked 5.9 seconds after the start.
        Play("wait 1.8");
        EXPECT_EQ(MeshOf("HudAchievement"), GetAchievementIcon(shown));
        EXPECT_TRUE(IsDrawn("HudAchievement"));
        EXPECT_EQ(Get<engine::Renderer>("HudAchievement")->GetColor().a, 1);
        Play("wait 2.3");
    }
    EXPECT_FALSE(IsDrawn("HudAchievement"));
}

TEST_F(Extras, ANewMedalCoversNoButton) {
    // Names the buttons in use whose drawn bounds overlap the medal's. The comparison is strict on
    // both axes, so a button that merely touches the medal's edge is not covered.
    const auto covered = [] {
        std::vector<std::string> names;
        const engine::Bounds medal = engine::Find("HudAchievement")->GetComponent<engine::Renderer>()->WorldBounds();
        for (const auto element : engine::FindComponents<JX_HudElement>()) {
            if (!element->isAddedToHudManager || !element->isTouchable || !element->IsDrawn()) continue;
            const engine::Bounds drawn = element->Owner().GetComponent<engine::Renderer>()->WorldBounds();
            if (glm::all(glm::lessThan(Vec2(drawn.min), Vec2(medal.max))) &&
                glm::all(glm::lessThan(Vec2(medal.min), Vec2(drawn.max)))) {
                names.emplace_back(element->Owner().Name());
            }
        }
        return names;
    };
    Tap({"ShareButton"});
    // Makes sure that the share buttons are really on the screen; hidden ones are skipped, and the
    // empty list would then mean little.
    ASSERT_TRUE(IsDrawn("FacebookButton") && IsDrawn("TwitterButton"));
    JX_GameWorldManager::Instance->SetAchievement(Achievements::PACIFIST);
    Play("wait 0.5");
    EXPECT_THAT(covered(), testing::IsEmpty());

    Restart();
    Play("start World01-Level02\nuntil ready");
    JX_GameWorldManager::Instance->SetAchievement(Achievements::PACIFIST);
    Play("wait 0.5");
    ASSERT_TRUE(IsDrawn("HudAchievement") && IsDrawn("HudPause"));
    EXPECT_THAT(covered(), testing::IsEmpty());
}

TEST_F(Extras, ShortListsAreRefusedAtLoad) {
    // The gallery has its nine pages, but they are empty, so here the inner lists are the short
    // ones.
    for (const auto component :
         {"JX_HudAchievementsManager: {achievementsOrderedList: [PACIFIST]}",
          "JX_HudButtonArtGalleryLowResolution: {galleryPages: [[], [], [], [], [], [], [], [], []]}"}) {
        // Loading is wrapped in a function because the matcher has to make the call itself to
        // catch what it throws.
        const auto load = [&] { LoadScene(fmt::format("objects: [{{name: Short, components: {{{}}}}}]", component)); };
        EXPECT_THAT(load, testing::ThrowsMessage<std::exception>(testing::HasSubstr("expected a list of")));
    }
}

}  // namespace
