#include "menus/links/internet_ad_loader.h"

#include <charconv>
#include <cmath>
#include <optional>

#include <pugixml.hpp>

#include "engine/engine.h"
#include "engine/graphics/texture.h"

namespace {

template <class Number>
bool Parse(std::string_view text, Number& number) {
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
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
        info.hudAlignment = engine::ParseEnum<HudAlignment>(text).value_or(HudAlignment::TopLeft);
        return !text.empty();
    }
    if (name == "adurl") {
        info.adURL = text;
        return engine::IsWebAddress(text);
    }
    return true;
}

/// Ends a download that has finished. Its file, unless it failed or still runs.
std::optional<std::string> Collect(std::unique_ptr<engine::Download>& download) {
    using Status = engine::Download::Status;
    const Status status = download ? download->Poll() : Status::Running;
    if (status == Status::Running) return std::nullopt;
    const auto finished = std::move(download);
    return status == Status::Done ? std::optional(finished->Bytes()) : std::nullopt;
}

}  // namespace

std::optional<InternetAdInfo> ReadInternetAdInfo(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata))
        return std::nullopt;
    InternetAdInfo info;
    for (const pugi::xml_node field : document.document_element().children()) {
        const std::string_view name = field.name();
        if (!ReadField(name, field.child_value(), info)) return std::nullopt;
        if (name == "showad" && !info.showAd) break;
    }
    return info;
}

std::string JX_InternetAdLoader::GetBaseURL() const {
    const bool isAndroid = engine::GetSystem().Platform() == engine::PlatformKind::Android;
    return fmt::format("{}/quillmoor_ad/{}", host, isAndroid ? "android/" : "computer/");
}

std::unique_ptr<engine::Download> JX_InternetAdLoader::Fetch(std::string_view fileName) const {
    return engine::GetSystem().StartDownload(GetBaseURL().append(fileName));
}

void JX_InternetAdLoader::Start(std::string webHost) {
    host = std::move(webHost);
    elapsedTimeSinceInitialize = 0;
    hasTimeouted = false;
    infoLoader = Fetch(infoFilename);
}

void JX_InternetAdLoader::Update() {
    if (!IsLoading()) return;
    if (const auto xml = Collect(infoLoader)) ReadAdInfoFromInternet(*xml);
    if (const auto file = Collect(idleTextureLoader)) adInfo.textureIdle = engine::Texture::FromBytes(*file);
    if (const auto file = Collect(pushTextureLoader)) adInfo.texturePush = engine::Texture::FromBytes(*file);
    isUpdateNeeded = HasToShowAdd();

    elapsedTimeSinceInitialize += engine::DeltaTime();
    hasTimeouted = IsLoading() && elapsedTimeSinceInitialize > maxTimeout;
    if (hasTimeouted) {
        for (auto* download : {&infoLoader, &idleTextureLoader, &pushTextureLoader}) download->reset();
    }
}

void JX_InternetAdLoader::ReadAdInfoFromInternet(const std::string& xml) {
    const std::optional<InternetAdInfo> info = ReadInternetAdInfo(xml);
    if (!info || info->currentVersion <= adInfo.currentVersion) return;
    adInfo = *info;
    if (!adInfo.showAd) return;
    idleTextureLoader = Fetch(idleTextureFilename);
    pushTextureLoader = Fetch(pushTextureFilename);
}
