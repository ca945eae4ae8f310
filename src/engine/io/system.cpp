/*
 * Checks a web address by its lower-case prefix and its bytes, read as unsigned so that UTF-8
 * letters pass.
 */
#include "engine/io/system.h"

#include <algorithm>

namespace engine {

bool IsWebAddress(std::string_view text) {
    return (text.starts_with("http://") || text.starts_with("https://")) &&
           std::ranges::none_of(text, [](unsigned char letter) { return letter <= ' ' || letter == 0x7f; });
}

}  // namespace engine
