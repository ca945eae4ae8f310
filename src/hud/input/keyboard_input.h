#pragma once

#include <string>

/// Reads a profile's name from the platform's text keyboard.
class JX_KeyboardInput {
public:
    void Show(bool maxNumberOfCharactersActivated, int maxNumber);
    void Hide();
    void Reset();
    /// Takes what has been typed, without control characters and within the limit. Blanks alone count as nothing.
    void UpdateKeyboardInput();

    const std::string& GetInput() const { return keyboardInput; }
    /// A cancelled keyboard has finished too. Both answers outlive Hide.
    bool FinishedReadingInput() const;
    bool WasCancelled() const;

private:
    std::string keyboardInput;
    std::size_t maxNumberOfCharacters = std::string::npos;  // code points
};
