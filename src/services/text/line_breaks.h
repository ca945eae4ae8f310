#pragma once

/// What the wraps of signs and story lines know of Chinese, Japanese and Korean, which they count by characters.

/// Two for a wide glyph of Chinese, Japanese or Korean, which takes the room of about two Latin letters; one otherwise.
int WrapWidthOf(char32_t character);

/// Whether a line may end between two characters where no space comes: between two of Chinese or Japanese, which leave
/// no spaces between words, but never before closing punctuation or a mark that clings to the sound before it, nor
/// after opening punctuation. Korean leaves spaces, and its lines wait for them.
bool MayBreakBetween(char32_t before, char32_t after);
