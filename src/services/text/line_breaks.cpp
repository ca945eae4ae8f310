/*
 * Classifies single code points by fixed ranges and two lists of punctuation, and from that
 * answers how many columns a character counts and whether a line may end between two of them.
 * Hangul has its own test because it counts as wide like the others but opens no break without a
 * space.
 */
#include "services/text/line_breaks.h"

#include <string_view>

namespace {

bool IsIn(char32_t character, char32_t first, char32_t last) {
    return character >= first && character <= last;
}

bool IsHangul(char32_t character) {
    return IsIn(character, U'\u1100', U'\u11FF') || IsIn(character, U'\u3130', U'\u318F') ||
           IsIn(character, U'\uAC00', U'\uD7AF');
}

/// Kana, ideographs, and the punctuation and full-width forms that are set with them.
bool IsWrittenWithoutSpaces(char32_t character) {
    return IsIn(character, U'\u3000', U'\u30FF') || IsIn(character, U'\u31F0', U'\u31FF') ||
           IsIn(character, U'\u3400', U'\u4DBF') || IsIn(character, U'\u4E00', U'\u9FFF') ||
           IsIn(character, U'\uF900', U'\uFAFF') || IsIn(character, U'\uFF01', U'\uFF60') ||
           IsIn(character, U'\uFFE0', U'\uFFE6');
}

bool IsClosing(char32_t character) {
    constexpr std::u32string_view kClosing =
        U"、。，．：；！？）」』】〉》〕〗〙〛｝］〜～ー・…‥々ゝゞヽヾぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ";
    return kClosing.find(character) != std::u32string_view::npos;
}

bool IsOpening(char32_t character) {
    constexpr std::u32string_view kOpening = U"（「『【〈《〔〖〘〚｛［";
    return kOpening.find(character) != std::u32string_view::npos;
}

}  // namespace

// Half-width katakana, which start at U+FF61, lie outside the ranges and count one.
int WrapWidthOf(char32_t character) {
    return IsWrittenWithoutSpaces(character) || IsHangul(character) ? 2 : 1;
}

// Both sides must be of the spaceless kind: 日|本 may break, 本|。 and （|日 may not, and neither may
// A|日.
bool MayBreakBetween(char32_t before, char32_t after) {
    return IsWrittenWithoutSpaces(before) && IsWrittenWithoutSpaces(after) && !IsClosing(after) && !IsOpening(before);
}
