/*
 * Runs the data checks of the playtest over small scenes and texts written on the spot, and
 * compares what they report. A case adds its files, AuditOf builds the scene into an audit, the
 * checks append their findings, and the test expects an exact number of them. The cases without a
 * finding matter as much as the others, since they show that sound data passes.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "engine/data/object_builder.h"
#include "playtest/checks/audit.h"
#include "playtest/checks/rules.h"
#include "support/game_test.h"

namespace {

class FrameworkRules : public GameTest {
protected:
    /// An audit of one scene, written from the given objects, that no rule has looked at yet.
    playtest::Audit AuditOf(const std::string& scene, const std::string& objects) {
        // Give each case a scene name of its own, or its file takes the place of an earlier one.
        // The objects go inside the list's brackets, separated by commas.
        AddFile("scenes/" + scene + ".yaml", fmt::format("objects: [{}]", objects));
        playtest::Audit audit;
        audit.subjects.push_back({scene, true, engine::ObjectBuilder(engine::GetResources()).BuildScene(scene)});
        return audit;
    }
};

TEST_F(FrameworkRules, FindWhatWouldSilentlyDoNothing) {
    // A null finding stands for a scene that must pass. The last three have no Level, and must not
    // be reported for lacking rooms or a start.
    const std::pair<const char*, const char*> cases[] = {
        {"{template: Level}, {template: Room}, {template: StartPoint}", nullptr},
        {"{template: Level}, {template: StartPoint}", "no JX_Screen"},
        {"{template: Level}, {template: Room}, {template: CheckPoint}", "no starting checkpoint"},
        {"{template: ZezoTrigger, set: {JX_LogicZezoTrigger: {initialState: Idle}}}", "never fires"},
        {"{name: Crate, components: {JX_Physics: {}}}", "never initialised"},
        {"{name: Fog, components: {AnimatedUV: {}}}", "never initialised"},
    };
    for (int number = 0; const auto& [objects, finding] : cases) {
        SCOPED_TRACE(objects);
        const std::string scene = fmt::format("Case{}", ++number);
        playtest::Audit audit = AuditOf(scene, objects);
        // All three checks run on every case, so a case also shows that the two it is not about
        // stay silent.
        playtest::CheckBodiesAndSpritesHaveOwners(audit);
        playtest::CheckTriggersCanFire(audit);
        playtest::CheckLevelsHaveRoomsAndAStart(audit);

        // Must be an ASSERT, because the next line reads the first finding. Where none is
        // expected, the null test there stops before the empty list is read.
        ASSERT_EQ(audit.findings.size(), finding ? 1u : 0u);
        EXPECT_TRUE(!finding || audit.findings[0].find(finding) != std::string::npos);
    }
}

/// The same words in every language but one, as the text data writes them.
std::string Translations(std::string_view words, std::string_view untranslated = "") {
    std::string xml;
    // These are the tags of the text data, which are not always the names used in findings: what
    // is written as Deutsch is reported as German.
    for (const char* language : {"English", "Spanish", "French", "Italian", "Deutsch", "Catalan", "Internet", "Russian",
                                 "Polish", "Japanese", "Chinese", "Korean", "Galician"}) {
        if (language != untranslated) xml += fmt::format("<{0}>{1}</{0}>", language, words);
    }
    return xml;
}

TEST_F(FrameworkRules, RefuseTextsThatCannotBeReadOrHeard) {
    // The narrator has read "Sea" of this pack, and nothing called "Shell".
    const std::string shore = "World01-Level01";
    // Without this attribute the same text is reported as a sign without a voice. With it the text
    // must also have been recorded, which "Shell" was not.
    const std::string narrated = "narrated=\"true\"";
    const std::string tooLong(300, 'W');
    struct Case {
        std::string pack, attributes, id, words;
        const char* finding;
    };
    // An element added after Translations repeats a language that is already there, so the case
    // relies on the repeated one being checked too. The Korean one holds two bytes of a three-byte
    // character, and 300 letters W are too wide for the sign.
    const Case cases[] = {
        {shore, narrated, "Sea", Translations("Mind the sea."), nullptr},
        {shore, narrated, "Sea", Translations("Sea.", "Korean"), "Korean is missing"},
        {shore, narrated, "Sea", Translations("Sea.") + "<Japanese>\u2603</Japanese>",
         "needs U+2603, which the font lacks"},
        {shore, narrated, "Sea", Translations("Sea.") + "<Japanese>\u6d77</Japanese>",
         "Japanese needs U+6D77, which the font lacks"},
        {shore, narrated, "Sea", Translations("Sea.") + "<Korean>\xed\x95</Korean>",
         "text/textdata.xml:1: text \"Sea\" of pack \"World01-Level01\": Korean is not UTF-8"},
        {shore, narrated, "Sea", Translations("Sea.") + "<Deutsch>" + tooLong + "</Deutsch>",
         "German overflows \"Sign\""},
        {shore, "", "Sea", Translations("Sea."), "is a sign without a voice"},
        {shore, narrated, "Shell", Translations("Sea."), "has no voice"},
        {"storytellingpink", "", "Sea", Translations("Sea."), "is a story line without a voice"},
    };
    // Japanese gets a font of its own, which has no kanji.
    AddFile("fonts/latin.yaml", "Latin: {faces: [Comfortaa-Bold.ttf]}");
    // Only the Japanese resources point to the Latin font. The finding for U+6D77 therefore has to
    // name Japanese, as the check must look in the font of the language concerned.
    AddFile("templates/services/fonts.yaml",
            "FontResourcesStandard: {components: {JX_FontResources: {NormalFont: Standard}}}\n"
            "FontResourcesJapanese: {components: {JX_FontResources: {NormalFont: Latin}}}");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.finding ? each.finding : "nothing");
        AddFile("text/textdata.xml",
                fmt::format("<TextData><TextPack {}><TextPackID>{}</TextPackID><Text><TextID>{}</TextID>"
                            "<maxSize>90</maxSize>{}</Text></TextPack></TextData>",
                            each.attributes, each.pack, each.id, each.words));
        // A cut-scene reads its pack by position, with no sign to name a text.
        const std::string sign =
            fmt::format("{{template: Sign, set: {{JX_TextDisplayWithEffects: {{textID: {}}}}}}}", each.id);
        // The sign names only its text. The pack appears in the scene's name and nowhere else, so
        // the two must be the same.
        playtest::Audit audit = AuditOf(each.pack, each.pack == shore ? sign : "");
        playtest::CheckTextsAreTranslatedAndFit(audit);

        ASSERT_EQ(audit.findings.size(), each.finding ? 1u : 0u) << fmt::format("{}", fmt::join(audit.findings, "\n"));
        EXPECT_TRUE(!each.finding || audit.findings[0].find(each.finding) != std::string::npos) << audit.findings[0];
    }

    // TextPack is still open when TextData closes on the third line, hence the 3 in the finding.
    // The audit has no scenes at all, so an unreadable file is reported whatever is being audited.
    AddFile("text/textdata.xml", "<TextData>\n<TextPack>\n</TextData>");
    playtest::Audit broken;
    playtest::CheckTextsAreTranslatedAndFit(broken);
    EXPECT_THAT(broken.findings, testing::ElementsAre(testing::HasSubstr("text/textdata.xml:3: ")));
}

TEST_F(FrameworkRules, RefuseASongWithoutBothArrangementsAndAnEffectWithoutARecipe) {
    // A missing song yields two findings, one for each arrangement, and the first case has a song
    // and an effect that both exist.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"{template: Level, set: {JX_LevelLoader: {song: TestScale}}}, "
         "{name: Hum, components: {JX_AudioComponent: {clipName: TestHum, isLoop: true}}}",
         {}},
        {"{template: Level, set: {JX_LevelLoader: {song: Lost}}}",
         {"no score in its old arrangement", "no score in its new arrangement"}},
        {"{name: Bell, components: {JX_AudioComponent: {clipName: Lost bell}}}",
         {"names the effect \"Lost bell\", which has no recipe"}},
    };
    for (int number = 0; const auto& [objects, findings] : cases) {
        SCOPED_TRACE(objects);
        const std::string scene = fmt::format("Sound{}", ++number);
        playtest::Audit audit = AuditOf(scene, objects);
        playtest::CheckEffectsAndSongsExist(audit);

        ASSERT_EQ(audit.findings.size(), findings.size()) << fmt::format("{}", fmt::join(audit.findings, "\n"));
        // Findings are compared by position, so the old arrangement must be reported before the
        // new one.
        for (std::size_t each = 0; each < findings.size(); ++each)
            EXPECT_THAT(audit.findings[each], testing::HasSubstr(findings[each]));
    }
}

}  // namespace
