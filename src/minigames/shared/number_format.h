/*
 * Groups an integer's digits in threes from the right, with dots between the groups.
 */
#pragma once

#include <string>

/// Writes 1234567 as "1.234.567".
inline std::string MakeNumberFormat(int number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Stopping at firstDigit keeps a dot from leading the number: "-123456" becomes "-123.456",
    // not "-.123.456".
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, '.');
    return text;
}
