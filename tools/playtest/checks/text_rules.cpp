/*
 * Checks the game's texts for missing translations, characters without a glyph, absent voices and
 * lines too long for their place. ReadTexts loads them all from the XML once, and CheckWording
 * judges each text by itself. CheckFit then measures it in the places that show it: first the
 * templates listed for its pack, then the scene components that name it by ID, which FindText
 * resolves. Most findings go straight to the Audit, while overflows are gathered in a set and
 * added at the end.
 */
#include <set>

#include <pugixml.hpp>
#include <utf8cpp/utf8.h>

#include "engine/graphics/font.h"
#include "engine/graphics/text_mesh.h"
#include "level/story/story_telling_text_display.h"
#include "playtest/checks/audit.h"
#include "playtest/checks/rules.h"
#include "scenery/signs/text_display.h"
#include "services/text/text_data.h"
#include "services/text/text_manager.h"

namespace playtest {
namespace {

/// A text shrinks to fit its place, but below this it can no longer be read in a small window.
constexpr float kSmallestShrink = 0.62f;
// Compared with the number of line breaks, not of lines: three breaks pass, and a fourth counts as
// an overflow.
constexpr int kMostWrappedLines = 4;

struct Text {
    std::string pack;
    std::string id;
    bool isNarrated = false;
    std::map<Language, std::string> translations;

    std::string Describe() const { return fmt::format("text \"{}\" of pack \"{}\"", id, pack); }
};

/// These packs are read by position or by made-up names, so no field points at their texts. The cut-scenes read
/// theirs aloud, all but the credits.
struct PackOfTemplate {
    // Matched as the beginning of a pack's name, so one row can serve several packs: "Unlock" also
    // covers any pack whose name continues after that word.
    std::string_view pack;
    std::string_view place;
    bool isSpoken = false;
};
constexpr PackOfTemplate kTemplateOfPack[] = {
    {"achievements", "AchievementText"}, {"ArtGallery", "GalleryTitle"}, {"storytelling", "StoryLine", true},
    {"Ending", "NightLine", true},       {"Credits", "NightLine"},       {"Unlock", "NightLine", true}};

std::vector<Text> ReadTexts(Audit& audit) {
    constexpr std::string_view kFile = "text/textdata.xml";
    pugi::xml_document document;
    // A file that cannot be read counts as empty. That has no root element, so parsing fails and
    // the loss shows up as a finding. After a parse error the loop below still goes through
    // whatever pugixml managed to build.
    const std::string xml = engine::GetResources().ReadFile(kFile).value_or("");
    TextDataPlaces places(xml, kFile);
    if (const auto parsed = document.load_buffer(xml.data(), xml.size()); !parsed) {
        audit.findings.push_back(fmt::format("{}: {}", places.Of(parsed.offset), parsed.description()));
    }
    std::vector<Text> texts;
    for (const pugi::xpath_node& found : document.select_nodes("//TextPack/Text")) {
        const pugi::xml_node node = found.node();
        Text& text = texts.emplace_back(Text{node.parent().child_value("TextPackID"), node.child_value("TextID")});
        // The text's own attribute wins over its pack's, and without either it is not narrated. So
        // a text marked false stays silent in a pack marked true.
        text.isNarrated = node.attribute("narrated").as_bool(node.parent().attribute("narrated").as_bool());
        for (const pugi::xml_node element : node.children()) {
            const Language language = GetLanguageFromString(element.name());
            std::string words = element.child_value();
            // Children that name no language are passed over. An empty translation is dropped too,
            // so CheckWording reports it as missing.
            if (language == Language::Error || words.empty()) continue;
            // Malformed bytes have to be replaced before the words are stored, because utf8to32 in
            // CheckWording throws on them.
            if (!utf8::is_valid(words.begin(), words.end())) {
                audit.findings.push_back(fmt::format("{}: {}: {} is not UTF-8", places.Of(node.offset_debug()),
                                                     text.Describe(), engine::NameOf(language)));
                // The game leaves the whole text out; the other rules may still read what can be read.
                words = utf8::replace_invalid(words, '?');
            }
            // A slash in the file stands for a line break. Turning it here lets the glyph check
            // skip breaks and CheckFit count them.
            std::ranges::replace(words, '/', '\n');
            text.translations[language] = std::move(words);
        }
    }
    return texts;
}

/// The game writes each language in the font of its own font resources, when it has them.
using Fonts = std::map<Language, engine::FontPtr>;

void CheckWording(Audit& audit, const Text& text, const Fonts& fonts) {
    for (const Language language : engine::EnumValues<Language>()) {
        if (language == Language::Error) continue;
        const auto report = [&](std::string_view problem) {
            audit.findings.push_back(fmt::format("{}: {} {}", text.Describe(), engine::NameOf(language), problem));
        };
        const auto words = text.translations.find(language);
        if (words == text.translations.end()) {
            report("is missing");
            continue;
        }
        for (const char32_t character : utf8::utf8to32(words->second)) {
            if (character != '\n' && !fonts.at(language)->Has(character))
                report(fmt::format("needs U+{:04X}, which the font lacks", unsigned{character}));
        }
    }
    // The pack's name appears twice in the path: text "3" of pack "Ending" needs
    // audio/Voices/Ending/Ending-3.ogg.
    const std::string voice = fmt::format("audio/Voices/{0}/{0}-{1}.ogg", text.pack, text.id);
    if (text.isNarrated && !engine::GetResources().FindFile(voice))
        audit.findings.push_back(text.Describe() + " has no voice");
}

void CheckFit(std::set<std::string>& overflows, const Fonts& fonts, const Text& text, const Object& place) {
    const auto mesh = place.GetComponentInChildren<engine::TextMesh>(engine::Inactive::Include);
    const float room = mesh ? FieldOf<float>(*mesh, "maxWidth").value_or(0) : 0;
    // No mesh, no maxWidth field and a width of zero all mean that the place sets no limit, so
    // nothing is measured, not even the number of lines.
    if (room == 0) return;
    std::optional<int> wrap;
    // The first component with a charsUntilReturn decides the wrapping; without one the words keep
    // only their own breaks.
    for (const auto& component : place.Components()) wrap = wrap ? wrap : FieldOf<int>(*component, "charsUntilReturn");

    // Measures on a mesh of its own with the place's font size, so the text and font of the place
    // itself stay untouched.
    engine::Object probe("probe");
    const auto ruler = probe.AddComponent<engine::TextMesh>();
    ruler->SetFontSize(mesh->FontSize());
    for (const auto& [language, words] : text.translations) {
        ruler->SetFont(fonts.at(language));
        ruler->SetText(wrap ? PutReturn(words, *wrap) : words);
        // With room for 10 units, a text 16 wide shrinks to 9.92 and fits, while one 17 wide
        // shrinks to 10.54 and is reported.
        const bool isTooWide = ruler->LocalBounds().Size().x * kSmallestShrink > room;
        if (isTooWide || std::ranges::count(ruler->Text(), '\n') >= kMostWrappedLines) {
            overflows.insert(
                fmt::format("{}: {} overflows \"{}\"", text.Describe(), engine::NameOf(language), place.Name()));
        }
    }
}

/// The text that a component shows: from the pack that it names, or else its scene's, or else the menu's.
const Text* FindText(const std::vector<Text>& texts, const Subject& scene, engine::Component& user,
                     const std::string& id) {
    // The order matters when packs share an ID: the first pack that has it wins. The pointer
    // returned leads into texts, so that vector must not change while it is in use.
    for (const std::string& pack :
         {FieldOf<std::string>(user, "textPackID").value_or(""), scene.name, std::string("Menu")}) {
        const auto text =
            std::ranges::find_if(texts, [&](const Text& each) { return each.pack == pack && each.id == id; });
        if (text != texts.end()) return &*text;
    }
    return nullptr;
}

}  // namespace

void CheckTextsAreTranslatedAndFit(Audit& audit) {
    const std::vector<Text> texts = ReadTexts(audit);
    Fonts fonts;
    // Filled for every value of the enum, because CheckWording and CheckFit look fonts up with
    // at(), which throws on a missing language.
    for (const Language language : engine::EnumValues<Language>()) fonts[language] = JX_TextManager::FontOf(language);
    std::set<std::string> overflows;
    for (const Text& text : texts) {
        CheckWording(audit, text, fonts);
        for (const auto& [pack, place, isSpoken] : kTemplateOfPack) {
            if (!text.pack.starts_with(pack)) continue;
            if (isSpoken && !text.isNarrated)
                audit.findings.push_back(text.Describe() + " is a story line without a voice");
            // A template that does not load is skipped without a finding.
            if (const auto original = engine::Template::Load(place))
                CheckFit(overflows, fonts, text, *Ref<Object>(original));
        }
    }

    for (const Subject& scene : audit.subjects) {
        if (!scene.isScene) continue;
        for (const auto user : scene.All<engine::Component>()) {
            const std::string id = FieldOf<std::string>(*user, "textID").value_or("");
            if (id.empty()) continue;
            const Text* text = FindText(texts, scene, *user, id);
            if (!text) {
                audit.Report(scene, *user, fmt::format("names the text \"{}\", which no pack of its own has", id));
                continue;
            }
            if (user.As<JX_TextDisplay>() && !text->isNarrated) audit.Report(scene, *user, "is a sign without a voice");
            if (user.As<JX_StoryTellingTextDisplay>() && !text->isNarrated)
                audit.Report(scene, *user, "is a story line without a voice");
            CheckFit(overflows, fonts, *text, user->Owner());
        }
    }
    // The set keeps one finding where the same text overflows places of the same name in several
    // scenes, and puts them in alphabetical order.
    audit.findings.insert(audit.findings.end(), overflows.begin(), overflows.end());
}

}  // namespace playtest
