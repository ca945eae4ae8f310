/*
 * Checks when a sign shows, how it wraps its words and when it is read aloud. BeginWithSign adds a
 * text in three languages to the game's own and places a sign that uses it. Visit then moves the
 * Zezo and lets time pass, and the tests read the sign's state, its words and their alpha. Arming,
 * ending and reading last beyond a visit, so the order of visits and resets matters.
 */
#include "engine/graphics/text_mesh.h"
#include "framework/camera/screen_manager.h"
#include "scenery/scenery_test.h"
#include "scenery/signs/text_display.h"
#include "services/audio/audio_manager.h"
#include "services/text/text.h"
#include "services/text/text_manager.h"

namespace {

using enum LogicState;

class SignTest : public SceneryTest {
protected:
    /// The sign shows from x = 230 on.
    void BeginWithSign(const std::string& fields = "", const std::string& edits = "",
                       const std::string& at = "[400, 200]") {
        std::string texts = *engine::GetResources().ReadFile("text/textdata.xml");
        // The pack goes in before the last closing tag, so the game's other texts stay available
        // to menus and tests.
        texts.insert(texts.rfind("</TextData>"),
                     "<TextPack><TextPackID>Yard</TextPackID><Text><TextID>Count</TextID><maxSize>40</maxSize>"
                     "<English>one two three four five six seven</English>"
                     "<Russian>раз два три четыре пять шесть</Russian>"
                     "<Japanese>ゼゾはインクで地面を塗って、色を変える。</Japanese></Text></TextPack>");
        AddFile("text/textdata.xml", texts);
        // With no extra fields the mapping ends in a comma, which YAML allows.
        Begin("  - {template: Sign, at: " + at + ", edit: {" + edits +
              "}, set: {JX_TextDisplayWithEffects: {textID: Count, charsUntilReturn: 20, " + fields + "}}}\n");
    }

    void Visit(float x, float seconds) {
        PutZezoAt(x);
        Wait(seconds);
    }

    static JX_TextDisplay& Sign() { return *Get<JX_TextDisplay>("Sign"); }
    static engine::TextMesh& Words() { return *Get<engine::TextMesh>("Sign"); }
    static float Alpha() { return Words().GetColor().a; }
};

TEST_F(SignTest, ShowsNearTheZezoAndFadesFasterOnceItsRoomIsLeft) {
    BeginWithSign("hideSpeed: 0.2");
    Wait(1);
    EXPECT_EQ(Alpha(), 0);
    Visit(300, 1.5f);
    EXPECT_EQ(Alpha(), 1);
    Visit(100, 1);
    // One second at a hide speed of 0.2 takes 0.2 from the alpha.
    EXPECT_NEAR(Alpha(), 0.8f, 0.03f);
    // At the slow speed 0.6 seconds would take only 0.12 away, so reaching 0 proves the faster
    // fade.
    Visit(800, 0.6f);
    EXPECT_EQ(Sign().GetCurrentState(), FastFadeOut);
    EXPECT_EQ(Alpha(), 0);
}

TEST_F(SignTest, WrapsByCodePointsInTheLanguageChosenDuringAPause) {
    BeginWithSign();
    EXPECT_EQ(Words().Text(), "one two three four five \nsix seven");
    World().Pause();
    JX_TextManager::Instance->SetSelectedLanguage(Language::Russian);
    Step();  // the sign shows behind the pause menu
    // The 20th character falls in the fifth word, and the line breaks after that word. Counted in
    // UTF-8 bytes, 20 would be reached at the end of the third word: nine letters of two bytes and
    // two spaces.
    EXPECT_EQ(Words().Text(), "раз два три четыре пять \nшесть");
    EXPECT_EQ(Words().GetFont(), JX_TextManager::Instance->GetSelectedLanguageFont());
    World().Unpause();
    EXPECT_EQ(Words().Text(), "раз два три четыре пять \nшесть");
}

TEST_F(SignTest, BreaksJapaneseBetweenCharactersInItsOwnFont) {
    BeginWithSign();
    JX_TextManager::Instance->SetSelectedLanguage(Language::Japanese);
    Step();
    // There are no spaces to break at, and the line ends after ten characters, half of the 20 set
    // for the sign.
    EXPECT_EQ(Words().Text(), "ゼゾはインクで地面を\n塗って、色を変える。");
    EXPECT_EQ(Words().GetFont(), JX_TextManager::FontOf(Language::Japanese));
    // Chinese and Japanese share code points for characters that are drawn differently, so one
    // font cannot serve both.
    EXPECT_NE(Words().GetFont(), JX_TextManager::FontOf(Language::Chinese));
}

TEST_F(SignTest, MovesItsWordsNoFurtherThanIntoItsRoom) {
    BeginWithSign("", "", "[10, 350]");
    const engine::Bounds words = Words().WorldBounds();
    const JX_Quad& room = JX_ScreenManager::Instance->CalculateScreenByPosition(PlaceOf("Sign"), true)->quad;
    // The sign stands near the upper left corner. Its words must lie inside the room, but within
    // 10 of both edges, so a larger push than needed fails too.
    EXPECT_GT(words.min.x, room.leftBound);
    EXPECT_LT(words.min.x, room.leftBound + 10);
    EXPECT_LT(words.max.y, room.topBound);
    EXPECT_GT(words.max.y, room.topBound - 10);
}

TEST_F(SignTest, CodeArmsItAndEndsItUntilTheNextReset) {
    BeginWithSign("activateByCode: true");
    Visit(300, 1);
    EXPECT_EQ(Alpha(), 0);
    Sign().ActivateTextEnabler();
    Wait(1);
    EXPECT_EQ(Alpha(), 1);
    Sign().DisactivateTextEnabler();
    Wait(2);
    EXPECT_EQ(Sign().GetCurrentState(), CannotBeActivated);
    EXPECT_EQ(Alpha(), 0);
    World().ResetLevel();
    Visit(300, 1);
    // The reset lifts the ban but also disarms the sign: with the Zezo beside it, it waits for
    // code again.
    EXPECT_EQ(Sign().GetCurrentState(), Idle);
}

TEST_F(SignTest, TriggersArmItAndEndIt) {
    BeginWithSign("", "EnableTrigger: {active: true, at: [-380, -90]}, DisableTrigger: {active: true, at: [50, -90]}");
    // The triggers' places are relative to the sign at (400, 200), so they stand at x = 20 and x =
    // 450. The first visit to 300 finds the sign unarmed, 20 arms it from afar, the second visit
    // to 300 shows it, and 450 ends it.
    for (const auto& [x, state] :
         {std::pair{300.f, Idle}, {20, Disactivated}, {300, Activated}, {450, CannotBeActivated}}) {
        Visit(x, 0.3f);
        EXPECT_EQ(Sign().GetCurrentState(), state) << "at " << x;
    }
}

TEST_F(SignTest, IsReadAgainAfterADeathUnlessACheckPointFollowedTheReading) {
    BeginWithSign();
    const JX_TextManager& texts = *JX_TextManager::Instance;
    // The added text has no voice of its own, so it borrows one from the menu.
    texts.GetText("Yard", "Count")->SetVoice(texts.GetText("Menu", "voice")->GetVoice());
    const auto isReadAfterReset = [&] {
        World().ResetLevel();
        Visit(300, 1);
        const bool isRead = JX_AudioManager::Instance->IsVoicePlaying();
        // Lets the voice run out, so that the next call does not hear this reading.
        Wait(5);
        return isRead;
    };
    EXPECT_TRUE(isReadAfterReset());
    EXPECT_TRUE(isReadAfterReset());
    // Setting the same check point again is enough to make the last reading count as done, which
    // the next reset then keeps.
    World().SetCurrentCheckPoint(World().GetCurrentCheckPoint());
    EXPECT_FALSE(isReadAfterReset());
}

}  // namespace
