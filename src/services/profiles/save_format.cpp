#include "services/profiles/save_format.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <utf8cpp/utf8.h>

#include "services/profiles/profile_manager.h"

namespace {

/// Takes any value of its type: a member of an enumeration, either bool.
struct AnyValue {
    bool operator()(const auto& /*value*/) const { return true; }
};

template <class T>
struct Within {
    bool operator()(T value) const { return least <= value && value <= most; }

    T least;
    T most = std::numeric_limits<T>::max();
};

/// Counts code points, as the keyboard does.
struct AtMostCharacters {
    bool operator()(const std::string& text) const { return utf8::distance(text.begin(), text.end()) <= most; }

    std::ptrdiff_t most;
};

// What the game itself can write. A value beyond these comes from damage or a hand, and makes the file as corrupted as
// a missing element does, so that the other copy is read.

/// The keyboard stops a name there, and the longest trophy is far shorter.
constexpr AtMostCharacters kShortText{JX_ProfileManager::maxProfileNameCharacters};
/// 0 before the first level, then world × 100 + index, up to 600 once all five worlds are cleared.
constexpr Within<int> kLevelNumber{0, 600};
/// The audio manager holds its volumes there, and the input manager the cursor speed.
constexpr Within<float> kFraction{0, 1};
constexpr Within<float> kScreenPixels{0, JX_Profile::kMaxScreenPixels};
// Time played and a minigame's best points only grow, from 0.
constexpr Within<float> kSeconds{0};
constexpr Within<int> kPoints{0};

/// The elements of a profile file in their order, for a Writer or a Reader.
void ProfileLayout(auto& file, auto& profile) {
    file.Required("name", profile.name, kShortText);
    file.Required("language", profile.selectedLanguage);
    file.Required("newsongs", profile.newSongs);
    file.Required("hudmode", profile.hudMode);
    file.Required("songvolume", profile.songVolume, kFraction);
    file.Required("mouse_sensibility", profile.mouseSensibility, kFraction);
    file.Required("fxvolume", profile.fxVolume, kFraction);
    file.Required("voicevolume", profile.voiceVolume, kFraction);
    file.Required("level", profile.level, kLevelNumber);
    file.Required("lastlevelplayed", profile.lastLevelPlayed, kLevelNumber);
    file.Required("challengemodeactivated", profile.challengeModeActivated);
    file.Required("timeplayed", profile.timePlayed, kSeconds);
    file.Required("selectedbrushmanagercolor", profile.selectedBrushManagerColor);
    file.Optional("width", profile.lWidth, kScreenPixels);
    file.Optional("height", profile.lHeight, kScreenPixels);
    file.Optional("fullscreen", profile.lFullscreen);
    file.Repeated("event", profile.happenedEvents);
    file.Repeated("challengelevelcleared", profile.clearedLevelsInChallengeMode, kLevelNumber);
    file.Repeated("unlocked_minigame", profile.mUnlockedMinigames);
    file.Repeated("unlocked_artgallery", profile.mUnlockedArtGallery);
    file.Repeated("unviewed_minigame", profile.mExtrasUnviewedMinigame);
    file.Repeated("unviewed_artgallery", profile.mExtrasUnviewedArtGallery);
    file.Repeated("unviewed_settings", profile.mSettingsUnviewedElements);
    file.Optional("crawlaggar", profile.CrawlaggarPoints, kPoints);
    file.Optional("crawlaggarTrophy", profile.CrawlaggarTrophy, kShortText);
    file.Optional("vaccumore", profile.VaccumorePoints, kPoints);
    file.Optional("vaccumoreTrophy", profile.VaccumoreTrophy, kShortText);
    file.Optional("shyphonith", profile.ShyphonithPoints, kPoints);
    file.Optional("shyphonithTrophy", profile.ShyphonithTrophy, kShortText);
    file.Optional("klimeth", profile.KlimethPoints, kPoints);
    file.Optional("klimethTrophy", profile.KlimethTrophy, kShortText);
    file.Optional("custodiss", profile.CustodissPoints, kPoints);
    file.Optional("custodissTrophy", profile.CustodissTrophy, kShortText);
}

void MetaProfileLayout(auto& file, auto& meta) {
    file.Required("selectedprofile", meta.selectedProfile);
    file.Required("defaultlanguage", meta.defaultLanguage);
    file.Required("haspromptedrateapplication", meta.hasPromptedRateApplication);
    file.Required("unlockedinternetlanguage", meta.unlockedInternetLanguage);
    file.Required("unlockedOldSongs", meta.unlockedOldSongs);
    file.Required("hasselecteddefaultlanguage", meta.hasSelectedDefaultLanguage);
}

// Neither fmt nor from_chars looks at the locale, so a save moves between devices.

template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (engine::NamedEnum<T>) {
        return std::string(engine::NameOf(value));
    } else {
        return fmt::format("{}", value);
    }
}

template <class T>
std::optional<T> FromText(const std::string& text) {
    if constexpr (std::is_same_v<T, bool>) {
        if (text == ToText(true) || text == ToText(false)) return text == ToText(true);
    } else if constexpr (std::is_same_v<T, Language>) {
        // Error stands for no language at all, which would leave every text unreadable.
        const auto language = engine::ParseEnum<Language>(text);
        if (language != Language::Error) return language;
    } else if constexpr (engine::NamedEnum<T>) {
        return engine::ParseEnum<T>(text);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!text.empty() && utf8::is_valid(text.begin(), text.end())) return text;
    } else {
        T number{};
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, number);
        if (error == std::errc() && stop == end && std::isfinite(number)) return number;
    }
    return std::nullopt;
}

/// Writes what it is given: the bounds are for reading.
struct Writer {
    void Required(const char* name, const auto& value, const auto&... /*fits*/) {
        file.elements.push_back({name, ToText(value)});
    }
    void Optional(const char* name, const auto& value, const auto&... /*fits*/) { Required(name, value); }
    void Repeated(const char* name, const auto& marks, const auto&... /*fits*/) {
        for (const auto& mark : marks) Required(name, mark);
    }

    SaveFile file;
};

struct Reader {
    template <class T, class Fits = AnyValue>
    void Required(std::string_view name, T& value, Fits fits = {}) {
        if (ValuesOf<T>(name, fits).empty()) isSound = false;
        Optional(name, value, fits);
    }

    template <class T, class Fits = AnyValue>
    void Optional(std::string_view name, T& value, Fits fits = {}) {
        if (const std::vector<T> values = ValuesOf<T>(name, fits); !values.empty()) value = values.back();
    }

    template <class T, class Fits = AnyValue>
    void Repeated(std::string_view name, MarkList<T>& marks, Fits fits = {}) {
        for (const T mark : ValuesOf<T>(name, fits)) marks.Add(mark);
    }

    template <class T>
    std::vector<T> ValuesOf(std::string_view name, const auto& fits) {
        std::vector<T> values;
        for (const SaveFile::Element& element : file.elements) {
            if (element.name != name) continue;
            if (const auto value = FromText<T>(element.text); value && fits(*value)) {
                values.push_back(*value);
            } else {
                isSound = false;
            }
        }
        return values;
    }

    const SaveFile& file;
    bool isSound = true;
};

}  // namespace

SaveFile SaveProfileStuff(const JX_Profile& profile) {
    Writer writer{{.root = "profile"}};
    ProfileLayout(writer, profile);
    return writer.file;
}

bool LoadProfileStuff(const SaveFile& file, JX_Profile& profile) {
    Reader reader{file};
    ProfileLayout(reader, profile);
    profile.isEmpty = reader.ValuesOf<std::string>("name", kShortText).empty();
    return reader.isSound;
}

SaveFile SaveMetaProfileStuff(const MetaProfile& meta) {
    Writer writer{{.root = "metaprofiledata"}};
    MetaProfileLayout(writer, meta);
    return writer.file;
}

bool LoadMetaProfileStuff(const SaveFile& file, MetaProfile& meta) {
    Reader reader{file};
    MetaProfileLayout(reader, meta);
    return reader.isSound;
}
