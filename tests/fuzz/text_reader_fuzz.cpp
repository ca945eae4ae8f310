// Feeds arbitrary bytes to the reader of the text data, for a pack that the input may or may not mention.

#include <cstdint>
#include <string_view>

#include "engine/core/log.h"
#include "services/text/text_data.h"
#include "services/text/text_pack.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Malformed texts are logged, which is their proper handling here.
    const engine::LogRedirect quiet([](engine::LogLevel, std::string_view) {});
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    JX_TextPack pack("Menu");
    ReadTextPack(xml, pack);
    for (int index = 0; index < pack.GetNumberOfTextsInPack(); ++index) {
        if (!pack.GetText(index)) __builtin_trap();
    }
    return 0;
}
