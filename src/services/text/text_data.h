#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "services/text/language.h"

class JX_TextPack;

/// The language that an element of the text data is named for; Error for any other name.
Language GetLanguageFromString(std::string_view elementName);

/// Says where a byte of the text data is written, as "file:line". Asked in the order written, it reads the data once.
class TextDataPlaces {
public:
    TextDataPlaces(std::string_view xml, std::string_view file);

    std::string Of(std::ptrdiff_t offset);

private:
    std::string_view xml;
    std::string_view file;
    std::size_t counted = 0;
    int line = 1;
};

/// Adds the texts that follow each mention of the pack's id, and answers whether there was any mention. A malformed
/// text is logged with the file and line, and left out.
bool ReadTextPack(std::string_view xml, std::string_view file, JX_TextPack& pack);
