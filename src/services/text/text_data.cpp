#include "services/text/text_data.h"

#include <charconv>

#include <pugixml.hpp>

#include "services/text/text_pack.h"

namespace {

constexpr char kLineBreakMark = '/';

std::optional<int> ParseInteger(std::string_view text) {
    int number = 0;
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && stop == text.end() ? std::optional(number) : std::nullopt;
}

bool IsEmptyTranslation(pugi::xml_node element) {
    return GetLanguageFromString(element.name()) != Language::Error && element.text().empty();
}

void ReadText(pugi::xml_node element, JX_TextPack& pack) {
    const std::string_view id = element.child_value("TextID");
    const std::optional<int> maxSize = ParseInteger(element.child_value("maxSize"));
    if (id.empty() || !maxSize || element.find_child(IsEmptyTranslation)) {
        engine::LogError(
            "TextManager - Text '{}' of text pack {} needs a TextID, a whole maxSize and no empty translation", id,
            pack.Id());
        return;
    }

    JX_Text& text = pack.Add(id);
    text.maxSize = *maxSize;
    for (const pugi::xml_node child : element.children()) {
        const Language language = GetLanguageFromString(child.name());
        if (language == Language::Error) continue;
        std::string translation = child.child_value();
        std::ranges::replace(translation, kLineBreakMark, '\n');
        text.SetTranslation(language, std::move(translation));
    }
}

}  // namespace

Language GetLanguageFromString(std::string_view elementName) {
    if (elementName == "Deutsch") return Language::German;
    const Language language = engine::ParseEnum<Language>(elementName).value_or(Language::Error);
    return language == Language::German ? Language::Error : language;
}

bool ReadTextPack(std::string_view xml, JX_TextPack& pack) {
    pugi::xml_document document;
    const auto parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed) {
        engine::LogError("TextManager - The text data is not XML: {} at byte {}", parsed.description(), parsed.offset);
        return false;
    }

    bool isMentioned = false;
    bool isOpen = false;
    for (const pugi::xml_node block : document.document_element().children("TextPack")) {
        for (const pugi::xml_node element : block.children()) {
            const std::string_view kind = element.name();
            if (kind == "TextPackID") isOpen = pack.Id() == element.child_value();
            if (kind == "Text" && isOpen) ReadText(element, pack);
            isMentioned |= isOpen;
        }
    }
    return isMentioned;
}
