// Feeds arbitrary bytes to the reader of the text data, for a pack that the input may or may not mention. Some of its
// corpus nests 20,000 elements deep or holds a thousand texts, so search with -max_len=262144.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>

#include "engine/core/log.h"
#include "services/text/text_data.h"
#include "services/text/text_pack.h"

namespace {

constexpr std::string_view kFile = "text/textdata.xml";

/// Malformed texts are logged, which is their proper handling here, but each must say where it is written.
bool NamesALineOf(std::string_view message, std::string_view xml) {
    const std::string_view prefix = "TextManager - text/textdata.xml:";
    if (!message.starts_with(prefix)) return false;
    message.remove_prefix(prefix.size());
    long line = 0;
    const auto [stop, error] = std::from_chars(message.begin(), message.end(), line);
    return error == std::errc() && stop != message.end() && *stop == ':' && line >= 1 &&
           line <= 1 + std::ranges::count(xml, '\n');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    const engine::LogRedirect placed([&](engine::LogLevel, std::string_view message) {
        if (!NamesALineOf(message, xml)) __builtin_trap();
    });
    JX_TextPack pack("Menu");
    ReadTextPack(xml, kFile, pack);
    for (int index = 0; index < pack.GetNumberOfTextsInPack(); ++index) {
        if (!pack.GetText(index)) __builtin_trap();
    }
    return 0;
}
