/*
 * Keeps the text in the platform's keyboard fit to be a profile's name. Show sets the limit that
 * UpdateKeyboardInput applies; each update rewrites the keyboard's own text and then takes the
 * answer from it.
 */
#include "hud/input/keyboard_input.h"

#include <algorithm>

#include <utf8cpp/utf8.h>

#include "engine/io/input.h"

namespace {

engine::TextKeyboard& Keyboard() {
    return engine::GetInput().Keyboard();
}

/// Line breaks, and whatever else a save file cannot hold.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7f && c < 0xa0) || c == 0x2028 || c == 0x2029 || c == 0xfffe || c == 0xffff;
}

bool IsBlank(char32_t c) {
    return c == U' ' || c == 0xa0 || (c >= 0x2000 && c <= 0x200b) || c == 0x3000;
}

}  // namespace

void JX_KeyboardInput::Show(bool maxNumberOfCharactersActivated, int maxNumber) {
    maxNumberOfCharacters = maxNumberOfCharactersActivated ? maxNumber : std::string::npos;
    Keyboard().Open("Profile Name");
}

void JX_KeyboardInput::Hide() {
    Keyboard().Close();
}

void JX_KeyboardInput::Reset() {
    keyboardInput.clear();
    Keyboard().text.clear();
}

void JX_KeyboardInput::UpdateKeyboardInput() {
    std::u32string typed = utf8::utf8to32(utf8::replace_invalid(Keyboard().text));
    std::erase_if(typed, IsControl);
    // Cut after decoding, so the limit counts code points and cannot split one: with a limit of 3,
    // "éèàô" becomes "éèà", which is 6 bytes.
    typed = typed.substr(0, maxNumberOfCharacters);
    Keyboard().text = utf8::utf32to8(typed);
    // Blanks stay in the keyboard, so a name can be begun with a space; only the answer is empty.
    keyboardInput = std::ranges::all_of(typed, IsBlank) ? "" : Keyboard().text;
}

bool JX_KeyboardInput::FinishedReadingInput() const {
    return Keyboard().done || Keyboard().cancelled;
}

bool JX_KeyboardInput::WasCancelled() const {
    return Keyboard().cancelled;
}
