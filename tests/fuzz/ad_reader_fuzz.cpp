// Feeds arbitrary bytes to the reader of the advertisement's description.

#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/io/system.h"
#include "menus/links/internet_ad_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto info = ReadInternetAdInfo(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!info) return 0;
    // What it accepts is safe to use: finite places, and no address that the browser must not be given. A description
    // may leave the address out, and the button then opens nothing.
    if (!std::isfinite(info->positionX) || !std::isfinite(info->positionY)) __builtin_trap();
    if (!info->adURL.empty() && !engine::IsWebAddress(info->adURL)) __builtin_trap();
    return 0;
}
