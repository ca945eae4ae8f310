#pragma once

#include <string_view>

#include "services/text/language.h"

class JX_TextPack;

/// The language that an element of the text data is named for; Error for any other name.
Language GetLanguageFromString(std::string_view elementName);

/// Adds the texts that follow each mention of the pack's id, and answers whether there was any mention. A malformed
/// text is logged and left out.
bool ReadTextPack(std::string_view xml, JX_TextPack& pack);
