/*
 * Parses the text data with pugixml and fills one text pack from it. ReadTextPack walks the blocks
 * in document order and hands the elements that belong to the pack to ReadText, which checks each
 * one before adding it. GetLanguageFromString decides which child elements count as translations,
 * and TextDataPlaces turns byte offsets into places for the log.
 */
#include "services/text/text_data.h"

#include <charconv>

#include <pugixml.hpp>
#include <utf8cpp/utf8.h>

#include "services/text/text_pack.h"

namespace {

constexpr char kLineBreakMark = '/';

// The whole text must be the number: "12" gives 12, while "12px", " 12" and an empty text give
// nothing.
std::optional<int> ParseInteger(std::string_view text) {
    int number = 0;
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && stop == text.end() ? std::optional(number) : std::nullopt;
}

bool IsTranslation(pugi::xml_node element) {
    return GetLanguageFromString(element.name()) != Language::Error;
}

bool IsEmptyTranslation(pugi::xml_node element) {
    return IsTranslation(element) && element.text().empty();
}

bool IsMisencodedTranslation(pugi::xml_node element) {
    const std::string_view words = element.child_value();
    return IsTranslation(element) && !utf8::is_valid(words.begin(), words.end());
}

void ReadText(pugi::xml_node element, JX_TextPack& pack, TextDataPlaces& places) {
    const std::string_view id = element.child_value("TextID");
    const std::optional<int> maxSize = ParseInteger(element.child_value("maxSize"));
    const auto refuse = [&](std::string_view problem) {
        engine::LogError("TextManager - {}: Text '{}' of text pack {} {}", places.Of(element.offset_debug()), id,
                         pack.Id(), problem);
    };
    if (id.empty() || !maxSize || element.find_child(IsEmptyTranslation)) {
        refuse("needs a TextID, a whole maxSize and no empty translation");
        return;
    }
    // Both checks come before the text is added, so a refused one leaves no half-filled entry in
    // the pack.
    if (!utf8::is_valid(id.begin(), id.end()) || element.find_child(IsMisencodedTranslation)) {
        refuse("is not UTF-8");
        return;
    }

    JX_Text& text = pack.Add(id);
    text.maxSize = *maxSize;
    for (const pugi::xml_node child : element.children()) {
        const Language language = GetLanguageFromString(child.name());
        if (language == Language::Error) continue;
        std::string translation = child.child_value();
        // Each slash becomes a line break, so "Yes/No" is shown on two lines and a translation
        // can't contain a visible slash.
        std::ranges::replace(translation, kLineBreakMark, '\n');
        text.SetTranslation(language, std::move(translation));
    }
}

}  // namespace

Language GetLanguageFromString(std::string_view elementName) {
    // German is written as "Deutsch" in the data; the enumeration's own name for it is turned into
    // Error below, so an element named "German" is no translation.
    if (elementName == "Deutsch") return Language::German;
    const Language language = engine::ParseEnum<Language>(elementName).value_or(Language::Error);
    return language == Language::German ? Language::Error : language;
}

// Only views are kept, so the data and the file name must outlive this object.
TextDataPlaces::TextDataPlaces(std::string_view xml, std::string_view file) : xml(xml), file(file) {}

std::string TextDataPlaces::Of(std::ptrdiff_t offset) {
    // Clamped at both ends, since pugixml gives a negative offset when it knows none.
    const std::size_t stop = std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)), xml.size());
    if (stop < counted) {
        counted = 0;
        line = 1;
    }
    line += static_cast<int>(std::count(xml.begin() + counted, xml.begin() + stop, '\n'));
    counted = stop;
    return fmt::format("{}:{}", file, line);
}

bool ReadTextPack(std::string_view xml, std::string_view file, JX_TextPack& pack) {
    TextDataPlaces places(xml, file);
    pugi::xml_document document;
    // Whitespace that is an element's only content is kept, so a translation of a single space
    // doesn't count as empty.
    const auto parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed) {
        engine::LogError("TextManager - {}: the text data is not XML: {}", places.Of(parsed.offset),
                         parsed.description());
        return false;
    }

    bool isMentioned = false;
    bool isOpen = false;
    for (const pugi::xml_node block : document.document_element().children("TextPack")) {
        for (const pugi::xml_node element : block.children()) {
            const std::string_view kind = element.name();
            // Each TextPackID switches reading on or off for the texts after it. With the ids A
            // and B in one block, a text after A but before B goes to A alone.
            if (kind == "TextPackID") isOpen = pack.Id() == element.child_value();
            if (kind == "Text" && isOpen) ReadText(element, pack, places);
            isMentioned |= isOpen;
        }
    }
    return isMentioned;
}
