#pragma once

#include <filesystem>

#include "engine/graphics/media_decoder.h"

namespace platform {

/// Pictures through SDL2_image and fonts through SDL2_ttf.
class SdlMediaDecoder final : public engine::MediaDecoder {
public:
    std::optional<engine::Resolution> MeasureImage(std::string_view bytes) const override;
    std::optional<engine::Image> DecodeImage(std::string_view bytes) const override;
    std::unique_ptr<engine::Typeface> OpenTypeface(std::string_view fileName) const override;
};

/// Throws when the file cannot be written.
void SavePng(const engine::Image& image, const std::filesystem::path& path);

}  // namespace platform
