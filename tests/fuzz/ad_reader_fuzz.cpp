// Feeds arbitrary bytes to the readers of the advertisement's description and of its pictures.

#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/core/log.h"
#include "engine/graphics/texture.h"
#include "engine/io/system.h"
#include "menus/links/internet_ad_loader.h"
#include "platform/graphics/sdl_media_decoder.h"

namespace {

void ReadDescription(std::string_view xml) {
    const auto info = ReadInternetAdInfo(xml);
    if (!info) return;
    // What it accepts is safe to use: finite places, and no address that the browser must not be given. A description
    // may leave the address out, and the button then opens nothing.
    if (!std::isfinite(info->positionX) || !std::isfinite(info->positionY)) __builtin_trap();
    if (!info->adURL.empty() && !engine::IsWebAddress(info->adURL)) __builtin_trap();
}

void ReadPicture(std::string_view bytes) {
    static const platform::SdlMediaDecoder decoder;
    const InternetAdInfo button{.sizeX = 90, .sizeY = 40};
    const engine::TexturePtr picture = ReadInternetAdPicture("texture_idle.png", bytes, button, decoder);
    // Whatever it takes has been decoded whole, within the bound that its header was held to.
    const engine::Resolution largest = LargestInternetAdPicture(button);
    if (picture && (picture->Width() > largest.width || picture->Height() > largest.height)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Refused pictures are logged, which is their proper handling here.
    const engine::LogRedirect quiet([](engine::LogLevel, std::string_view) {});
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadDescription(bytes);
    ReadPicture(bytes);
    return 0;
}
