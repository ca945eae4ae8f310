#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/graphics/assets.h"
#include "engine/io/display.h"
#include "engine/io/system.h"
#include "hud/hud_alignment.h"

namespace engine {
class MediaDecoder;
}

/// An advertisement, as its description gives it.
struct InternetAdInfo {
    int currentVersion = -1;
    bool showAd = false;
    int sizeX = 0;  // HUD units
    int sizeY = 0;
    float positionX = 0;  // fractions of the HUD
    float positionY = 0;
    HudAlignment hudAlignment = HudAlignment::TopLeft;
    std::string adURL;
    engine::TexturePtr textureIdle;
    engine::TexturePtr texturePush;
};

/// Reads the description, "info.xml". None when it is malformed.
std::optional<InternetAdInfo> ReadInternetAdInfo(std::string_view xml);

/// The most pixels that a picture of the advertisement may have on each side: what its button needs on a large screen.
engine::Resolution LargestInternetAdPicture(const InternetAdInfo& info);

/// Decodes one of the pictures, which are PNG files, once its header shows that it is no larger than the button needs.
/// Null, with a warning that names the address, for any other.
engine::TexturePtr ReadInternetAdPicture(std::string_view address, std::string_view bytes, const InternetAdInfo& info,
                                         const engine::MediaDecoder& decoder);

/// Fetches the description and the pictures of the advertisement button. It is idle until `Start`, which the game
/// itself never calls. Whatever fails or is malformed means no advertisement.
class JX_InternetAdLoader {
public:
    static constexpr std::string_view infoFilename = "info.xml";
    static constexpr std::string_view idleTextureFilename = "texture_idle.png";
    static constexpr std::string_view pushTextureFilename = "texture_push.png";

    void Initialize() { *this = {}; }
    /// The host is an address without a path, such as "https://example.org".
    void Start(std::string webHost);
    void Update();

    std::string GetBaseURL() const;
    bool HasToShowAdd() const { return adInfo.showAd && adInfo.textureIdle && adInfo.texturePush; }
    bool IsLoading() const { return infoLoader || idleTextureLoader || pushTextureLoader; }
    bool HasTimeouted() const { return hasTimeouted; }
    bool IsUpdateNeeded() const { return isUpdateNeeded; }
    void NotifyUpdateDone() { isUpdateNeeded = false; }

    InternetAdInfo adInfo;

private:
    static constexpr float maxTimeout = 15;  // seconds

    std::unique_ptr<engine::Download> Fetch(std::string_view fileName) const;
    engine::TexturePtr ReadPicture(std::string_view fileName, std::string_view bytes) const;
    void ReadAdInfoFromInternet(const std::string& xml);

    std::string host;
    std::unique_ptr<engine::Download> infoLoader, idleTextureLoader, pushTextureLoader;
    float elapsedTimeSinceInitialize = 0;
    bool isUpdateNeeded = false;
    bool hasTimeouted = false;
};
