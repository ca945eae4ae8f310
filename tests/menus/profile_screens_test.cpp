/*
 * Works the profile screens by taps and compares the labels, the selected slot and the save files.
 * Slots count from 0, and the card "Profile0" belongs to the file "00savegame.xml". The tests
 * cover a profile's life from naming to deletion, a save not yet written, and a slot whose file
 * can't be read.
 */
#include "engine/graphics/mesh_renderer.h"
#include "menus/menu_test.h"

namespace {

using enum GameState;

class ProfileScreens : public MenuTest {
protected:
    static void Damage(int slot) {
        // Both copies are overwritten, so that no sound one is left to load. A failed write ends
        // only this helper, not the test that called it.
        for (const int copy : {0, 1}) {
            ASSERT_TRUE(engine::GetFiles().Write(JX_ProfileManager::GetProfileFile(slot, copy), "torn"));
        }
    }
    // Searches beneath the card, so the same part name can be asked of different cards.
    static Ref<engine::MeshRenderer> PartOf(std::string_view card, std::string_view part) {
        return engine::Find(card)->FindChild(part)->GetComponent<engine::MeshRenderer>();
    }
};

TEST_F(ProfileScreens, CreateChooseAndDelete) {
    OpenAsReader();
    Tap({"SelectProfileButton", "Profile2"});
    TypeName("Tegen");
    EXPECT_EQ(Profiles().GetSelectedProfileNumber(), 2);
    EXPECT_EQ(LabelOf("SelectProfileButton"), "Tegen");

    Tap({"SelectProfileButton"});
    EXPECT_EQ(LabelOf("Profile0"), "Reader");
    EXPECT_TRUE(PartOf("Profile0", "IconColorGreen")->IsEnabled());
    EXPECT_FALSE(PartOf("Profile0", "IconColorRed")->IsEnabled());
    EXPECT_EQ(PartOf("Profile0", "ProfileBar")->GetMesh(),
              engine::GetResources().Load<engine::Mesh>("menus/profiles/moor"));
    Tap({"Profile0"});
    EXPECT_EQ(Profiles().GetSelectedProfileLevel(), 202);

    Tap({"SelectProfileButton", "DeleteProfileButton"});
    // Tegen went into slot 2, so slot 1 is empty and offers nothing to delete.
    EXPECT_FALSE(Get<JX_HudElement>("Profile1")->isTouchable);
    Tap({"Profile0"});
    EXPECT_EQ(LabelOf("ProfileToConfirmDelete"), "Reader");
    Tap({"DeleteProfileYes"});
    // Slot 1 has been empty all along, so an equal label shows that slot 0 now counts as empty
    // too.
    EXPECT_EQ(LabelOf("Profile0"), LabelOf("Profile1"));
    EXPECT_FALSE(engine::GetFiles().Exists("00savegame.xml"));
    // Reader was the selected profile when it was deleted, so the selection has to pass to Tegen,
    // the only one left.
    EXPECT_EQ(Profiles().GetCurrentProfileName(), "Tegen");
    Tap({"Profile1"});
    EXPECT_EQ(State(), KeyboardInputProfileName);
}

TEST_F(ProfileScreens, KeepASaveThatIsPending) {
    OpenAsReader();
    Profiles().SetMinigamePoints("Klimeth", 70);
    Profiles().SaveGame();
    // Opening this screen must not bring back the slot's older file, which lacks the 70 points.
    JX_MenuManager::Instance->SetGameState(SelectProfileMenu);
    EXPECT_EQ(Profiles().GetMinigamePoints("Klimeth"), 70);
}

TEST_F(ProfileScreens, ADamagedProfileIsSparedUntilItIsDeleted) {
    Damage(0);
    Open();
    Tap({"PlayGameButton"});
    // The damaged slot 0 does not count as free: the new profile goes into slot 1 and the torn
    // file stays as it is.
    TypeName("Tegen");
    EXPECT_EQ(Profiles().GetSelectedProfileNumber(), 1);
    EXPECT_EQ(engine::GetFiles().Read("00savegame.xml", JX_ProfileManager::kMaxFileBytes), "torn");

    JX_MenuManager::Instance->SetGameState(SelectProfileMenu);
    Tap({"Profile0"});
    EXPECT_EQ(State(), SelectProfileMenu);
    EXPECT_EQ(LabelOf("Profile0"), "ERROR: CORRUPTED FILE");
    // The damaged card can't be chosen for play, but it can be chosen for deletion, which removes
    // the file.
    Tap({"DeleteProfileButton", "Profile0", "DeleteProfileYes"});
    EXPECT_FALSE(engine::GetFiles().Exists("00savegame.xml"));
}

}  // namespace
