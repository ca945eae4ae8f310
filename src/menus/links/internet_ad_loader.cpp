/*
 * Downloads an advertisement's description, then its two pictures, and checks each before use.
 * Start begins the first download, and Update polls them all: a newer description that is to be
 * shown starts both pictures, and each finished picture is measured against that description. The
 * button reads adInfo, which counts as showable once both textures are set. One clock, started by
 * Start, covers all three downloads.
 */
#include "menus/links/internet_ad_loader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include <pugixml.hpp>

#include "engine/engine.h"
#include "engine/graphics/media_decoder.h"
#include "engine/graphics/texture.h"

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
// The HUD is 360 units high on a screen wider than 4:3, so on 3840 × 2160, the largest screen that players commonly
// have, a unit of the button takes 6 pixels. Twice that is the margin, and what a 7680 × 4320 screen takes.
constexpr std::int64_t kPicturePixelsPerUnit = 12;
// A side that fills a 3840-pixel screen still fits, and some GLES2 devices take no wider texture.
constexpr std::int64_t kLargestPictureSide = 4096;

// A side of -200 allows 200 * 12 = 2400 pixels, and one of 400 is cut from 4800 to 4096. The
// 64-bit arithmetic keeps the absolute value of the smallest int, and the product, from
// overflowing.
int LargestPictureSide(int buttonSide) {
    return static_cast<int>(std::min(std::abs(std::int64_t{buttonSide}) * kPicturePixelsPerUnit, kLargestPictureSide));
}

engine::TexturePtr Refuse(std::string_view address, std::string_view reason) {
    engine::LogWarning("refusing the advertisement's picture {}: {}", address, reason);
    return nullptr;
}

template <class Number>
bool Parse(std::string_view text, Number& number) {
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be a number, so "12px", an empty text and a value out of range fail.
    // from_chars accepts "inf" and "nan" for a float, which isfinite then refuses.
    return error == std::errc() && stop == end && std::isfinite(number);
}

/// False for a text that the field cannot take.
bool ReadField(std::string_view name, std::string_view text, InternetAdInfo& info) {
    if (name == "currentversion") return Parse(text, info.currentVersion);
    if (name == "sizex") return Parse(text, info.sizeX);
    if (name == "sizey") return Parse(text, info.sizeY);
    if (name == "positionx") return Parse(text, info.positionX);
    if (name == "positiony") return Parse(text, info.positionY);
    if (name == "showad") {
        info.showAd = text == "True";
        return info.showAd || text == "False";
    }
    if (name == "alignment") {
        // An unknown alignment falls back to the top left, and just an empty one makes the
        // description malformed.
        info.hudAlignment = engine::ParseEnum<HudAlignment>(text).value_or(HudAlignment::TopLeft);
        return !text.empty();
    }
    if (name == "adurl") {
        info.adURL = text;
        return engine::IsWebAddress(text);
    }
    // Unknown fields are passed over, so a description may hold more than is read here.
    return true;
}

/// Ends a download that has finished. Its file, unless it failed or still runs.
std::optional<std::string> Collect(std::unique_ptr<engine::Download>& download) {
    using Status = engine::Download::Status;
    // An empty slot counts as still running, so Update can poll all three without asking which are
    // in use.
    const Status status = download ? download->Poll() : Status::Running;
    if (status == Status::Running) return std::nullopt;
    // Moving the pointer out empties the caller's slot, on failure too, so a download is collected
    // once and IsLoading can turn false.
    const auto finished = std::move(download);
    return status == Status::Done ? std::optional(finished->Bytes()) : std::nullopt;
}

}  // namespace

std::optional<InternetAdInfo> ReadInternetAdInfo(std::string_view xml) {
    pugi::xml_document document;
    // Trimming matters because Parse refuses a number with spaces around it.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata))
        return std::nullopt;
    InternetAdInfo info;
    for (const pugi::xml_node field : document.document_element().children()) {
        const std::string_view name = field.name();
        if (!ReadField(name, field.child_value(), info)) return std::nullopt;
        // What follows a "False" is neither read nor checked, but the fields before it must still
        // be valid.
        if (name == "showad" && !info.showAd) break;
    }
    return info;
}

engine::Resolution LargestInternetAdPicture(const InternetAdInfo& info) {
    return {LargestPictureSide(info.sizeX), LargestPictureSide(info.sizeY)};
}

engine::TexturePtr ReadInternetAdPicture(std::string_view address, std::string_view bytes, const InternetAdInfo& info,
                                         const engine::MediaDecoder& decoder) {
    // Bytes without the signature never reach the decoder, and they share the refusal of those it
    // cannot measure.
    const auto size = bytes.starts_with(kPngSignature) ? decoder.MeasureImage(bytes) : std::nullopt;
    if (!size) return Refuse(address, "it is no PNG picture");
    const engine::Resolution largest = LargestInternetAdPicture(info);
    if (size->width > largest.width || size->height > largest.height) {
        return Refuse(address, fmt::format("it is {} × {} pixels, and its button needs no more than {} × {}",
                                           size->width, size->height, largest.width, largest.height));
    }
    std::optional<engine::Image> image = decoder.DecodeImage(bytes);
    if (!image) return Refuse(address, "it does not decode");
    return engine::Texture::FromImage(std::move(*image));
}

std::string JX_InternetAdLoader::GetBaseURL() const {
    const bool isAndroid = engine::GetSystem().Platform() == engine::PlatformKind::Android;
    // Every platform but Android uses the computer folder. The closing slash lets callers append a
    // file name directly.
    return fmt::format("{}/quillmoor_ad/{}", host, isAndroid ? "android/" : "computer/");
}

std::unique_ptr<engine::Download> JX_InternetAdLoader::Fetch(std::string_view fileName) const {
    return engine::GetSystem().StartDownload(GetBaseURL().append(fileName));
}

void JX_InternetAdLoader::Start(std::string webHost) {
    // Fetch builds its address from the host, so this comes first.
    host = std::move(webHost);
    elapsedTimeSinceInitialize = 0;
    hasTimeouted = false;
    infoLoader = Fetch(infoFilename);
}

void JX_InternetAdLoader::Update() {
    if (!IsLoading()) return;
    // The description goes first because it replaces adInfo as a whole, and would wipe out a
    // texture stored before it.
    if (const auto xml = Collect(infoLoader)) ReadAdInfoFromInternet(*xml);
    if (const auto file = Collect(idleTextureLoader)) adInfo.textureIdle = ReadPicture(idleTextureFilename, *file);
    if (const auto file = Collect(pushTextureLoader)) adInfo.texturePush = ReadPicture(pushTextureFilename, *file);
    // This is worked out just while something is loading. After the last picture the early return
    // above leaves the flag raised until the button lowers it.
    isUpdateNeeded = HasToShowAdd();

    elapsedTimeSinceInitialize += engine::DeltaTime();
    // A load that completes in this very call is not a timeout, however long it took.
    hasTimeouted = IsLoading() && elapsedTimeSinceInitialize > maxTimeout;
    if (hasTimeouted) {
        for (auto* download : {&infoLoader, &idleTextureLoader, &pushTextureLoader}) download->reset();
    }
}

engine::TexturePtr JX_InternetAdLoader::ReadPicture(std::string_view fileName, std::string_view bytes) const {
    return ReadInternetAdPicture(GetBaseURL().append(fileName), bytes, adInfo, engine::GetMediaDecoder());
}

void JX_InternetAdLoader::ReadAdInfoFromInternet(const std::string& xml) {
    const std::optional<InternetAdInfo> info = ReadInternetAdInfo(xml);
    // The version starts at -1, so a first description with version 0 is taken. The same or an
    // older version leaves the present advertisement as it is.
    if (!info || info->currentVersion <= adInfo.currentVersion) return;
    // The new description carries no textures, so HasToShowAdd is false until both new pictures
    // have arrived.
    adInfo = *info;
    if (!adInfo.showAd) return;
    idleTextureLoader = Fetch(idleTextureFilename);
    pushTextureLoader = Fetch(pushTextureFilename);
}
