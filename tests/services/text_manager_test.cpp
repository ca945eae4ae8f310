/*
 * Feeds small XML text packs from memory to the text manager and checks what comes back by id, by
 * index, by language and as a voice. The fixture writes the data file and loads the pack Shore
 * from it. The tests then compare the returned texts with the errors taken from the game, so they
 * cover both what was accepted and what was refused.
 */
#include "services/text/text_manager.h"

#include <gmock/gmock.h>

#include "framework/three_rooms_test.h"
#include "services/audio/audio_component.h"
#include "services/audio/audio_manager.h"
#include "services/profiles/game_event.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Texts : public ThreeRoomsTest {
protected:
    static JX_TextManager& Manager() { return *JX_TextManager::Instance; }

    // The file goes in before the load that reads it. A second call within one test shows what a
    // reload does to a pack that is already there.
    void LoadShorePack(const std::string& packs) {
        AddFile("text/textdata.xml", "<TextData>" + packs + "</TextData>");
        Manager().LoadTextPack("Shore");
    }

    // Walks the indices from 0 to the count, so the result keeps the pack's own order. Each index
    // below the count must yield a text, because the result is dereferenced at once.
    static std::vector<std::string> ShoreIds() {
        const int count = Manager().GetNumberOfTextInPack("Shore");
        std::vector<std::string> ids;
        ids.reserve(count);
        for (int i = 0; i < count; ++i) ids.push_back(Manager().GetText("Shore", i)->id);
        return ids;
    }
};

TEST_F(Texts, ComeInTheSelectedLanguageAndOutliveTheirPack) {
    // The slash in "Cold/sea" comes back as a line break. German is read from the Deutsch element,
    // so the German element is a decoy, and no Polish element is given, which leads to "Text
    // error" below.
    LoadShorePack(R"(<TextPack><TextPackID>Shore</TextPackID><Text><TextID>Sign</TextID><maxSize>9</maxSize>
        <English>Cold/sea</English><Deutsch>Kalte See</Deutsch><German>wrong</German><Japanese>海</Japanese>
        </Text></TextPack>)");
    // Taken before the packs are unloaded, this reference must keep working in each language,
    // although a new lookup of the same id finds nothing afterwards.
    const auto sign = Manager().GetText("Shore", "Sign");
    Manager().UnLoadAllTextPacksExceptMenu();

    const std::pair<Language, std::string> expected[] = {{Language::English, "Cold\nsea"},
                                                         {Language::German, "Kalte See"},
                                                         {Language::Japanese, "海"},
                                                         {Language::Polish, "Text error"}};
    for (const auto& [language, text] : expected) {
        Manager().SetSelectedLanguage(language);
        EXPECT_EQ(sign->GetText(), text);
        EXPECT_TRUE(Manager().GetSelectedLanguageFont() && Manager().GetSelectedLanguageFontMaterial());
    }

    // Asking the pack SelectLevel gives the very text that Menu holds, and it logs no error: the
    // two errors below come from the two failed lookups, in their order.
    EXPECT_EQ(Manager().GetText("SelectLevel", "voice"), Manager().GetText("Menu", "voice"));
    EXPECT_FALSE(Manager().GetText("Shore", "Sign"));
    EXPECT_FALSE(Manager().GetText("Menu", "Sign"));
    EXPECT_THAT(Game().TakeErrors(), ElementsAre("TextManager - Text pack Shore not loaded ",
                                                 "TextManager - Text Sign not found at text pack Menu"));
}

TEST_F(Texts, APackGathersItsOwnSoundTextsInOrder) {
    // In UTF-8 the byte e9 opens a sequence of three bytes and cannot be followed by a plain "t",
    // so this text is invalid there.
    const std::string_view latin1 = "\xe9t\xe9";
    LoadShorePack(fmt::format(R"(
        <TextPack><TextPackID>Shore</TextPackID>
          <Text><TextID>Z</TextID><maxSize>1</maxSize></Text>
          <Text><maxSize>1</maxSize></Text>
          <Text><TextID>BadSize</TextID><maxSize>big</maxSize></Text>
          <Text><TextID>Blank</TextID><maxSize>1</maxSize><English/><French>x</French></Text>
          <Text><TextID>Bytes</TextID><maxSize>1</maxSize><English>x</English><French>{}</French></Text>
          </TextPack>
        <TextPack><TextPackID>Moor</TextPackID>
          <Text><TextID>Place</TextID><maxSize>1</maxSize><English>Shore</English></Text>
          <Text><TextID>Stray</TextID><maxSize>1</maxSize></Text></TextPack>
        <TextPack><TextPackID>Shore</TextPackID><Text><TextID>A</TextID><maxSize>1</maxSize></Text></TextPack>)",
                              latin1));
    // Z before A shows file order rather than sorting, and that both Shore packs are joined. Stray
    // stays out, although its pack contains the word Shore as a text.
    EXPECT_THAT(ShoreIds(), ElementsAre("Z", "A"));
    EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("textdata.xml:4: Text ''"),
                                                 HasSubstr("xml:5: Text 'BadSize'"), HasSubstr("xml:6: Text 'Blank'"),
                                                 HasSubstr("xml:7: Text 'Bytes' of text pack Shore is not UTF-8")));
    // Two texts make 0 and 1 the valid indices, so these are the nearest ones outside.
    EXPECT_FALSE(Manager().GetText("Shore", -1));
    EXPECT_FALSE(Manager().GetText("Shore", 2));

    // The unclosed elements make the whole file unreadable, and the texts loaded earlier must
    // survive that.
    LoadShorePack("<TextPack><TextPackID>Shore</TextPackID>\n<Text>");
    EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("text/textdata.xml:2: the text data is not XML")));
    EXPECT_THAT(ShoreIds(), ElementsAre("Z", "A"));
}

TEST_F(Texts, VoicesFollowThePackAndTheLanguage) {
    const auto line = Manager().GetText("Menu", "voice");
    const Ref<JX_AudioComponent> english = line->GetVoice();
    // Loading a pack that is already loaded must keep the same voice component, not make a second
    // one.
    Manager().LoadTextPack("Menu");
    EXPECT_EQ(line->GetVoice(), english);

    Manager().SetSelectedLanguage(Language::Internet);
    EXPECT_EQ(Manager().GetSelectedLanguage(), Language::English) << "it is still locked";
    Manager().SetHasUnlockedInternetLanguage(true);
    Manager().SetSelectedLanguage(Language::Internet);
    EXPECT_TRUE(World().EventHappened(GameEvent::TriedInternetLanguage));
    // Both must be empty: the English voice is gone once the language changes, and the line has
    // none in the new language.
    EXPECT_FALSE(english || line->GetVoice());

    Manager().SetSelectedLanguage(Language::Korean);
    JX_AudioManager::Instance->PlayVoice(line->GetVoice()->clipName, line->GetVoice()->Owner());
    Step();
    EXPECT_TRUE(JX_AudioManager::Instance->IsVoicePlaying());
    // Unloading the pack must also stop a voice of it that is still playing.
    Manager().UnLoadTextPack("Menu");
    EXPECT_FALSE(JX_AudioManager::Instance->IsVoicePlaying());
}

}  // namespace
