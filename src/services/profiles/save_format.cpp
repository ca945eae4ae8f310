#include "services/profiles/save_format.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>
#include <utf8cpp/utf8.h>

namespace {

/// The elements of a profile file in their order, for a Writer or a Reader.
void ProfileLayout(auto& file, auto& profile) {
    file.Required("name", profile.name);
    file.Required("language", profile.selectedLanguage);
    file.Required("newsongs", profile.newSongs);
    file.Required("hudmode", profile.hudMode);
    file.Required("songvolume", profile.songVolume);
    file.Required("mouse_sensibility", profile.mouseSensibility);
    file.Required("fxvolume", profile.fxVolume);
    file.Required("voicevolume", profile.voiceVolume);
    file.Required("level", profile.level);
    file.Required("lastlevelplayed", profile.lastLevelPlayed);
    file.Required("challengemodeactivated", profile.challengeModeActivated);
    file.Required("timeplayed", profile.timePlayed);
    file.Required("selectedbrushmanagercolor", profile.selectedBrushManagerColor);
    file.Optional("width", profile.lWidth);
    file.Optional("height", profile.lHeight);
    file.Optional("fullscreen", profile.lFullscreen);
    file.Repeated("event", profile.happenedEvents);
    file.Repeated("challengelevelcleared", profile.clearedLevelsInChallengeMode);
    file.Repeated("unlocked_minigame", profile.mUnlockedMinigames);
    file.Repeated("unlocked_artgallery", profile.mUnlockedArtGallery);
    file.Repeated("unviewed_minigame", profile.mExtrasUnviewedMinigame);
    file.Repeated("unviewed_artgallery", profile.mExtrasUnviewedArtGallery);
    file.Repeated("unviewed_settings", profile.mSettingsUnviewedElements);
    file.Optional("crawlaggar", profile.CrawlaggarPoints);
    file.Optional("crawlaggarTrophy", profile.CrawlaggarTrophy);
    file.Optional("vaccumore", profile.VaccumorePoints);
    file.Optional("vaccumoreTrophy", profile.VaccumoreTrophy);
    file.Optional("shyphonith", profile.ShyphonithPoints);
    file.Optional("shyphonithTrophy", profile.ShyphonithTrophy);
    file.Optional("klimeth", profile.KlimethPoints);
    file.Optional("klimethTrophy", profile.KlimethTrophy);
    file.Optional("custodiss", profile.CustodissPoints);
    file.Optional("custodissTrophy", profile.CustodissTrophy);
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

struct Writer {
    void Required(const char* name, const auto& value) { file.elements.push_back({name, ToText(value)}); }
    void Optional(const char* name, const auto& value) { Required(name, value); }
    void Repeated(const char* name, const auto& marks) {
        for (const auto& mark : marks) Required(name, mark);
    }

    SaveFile file;
};

struct Reader {
    template <class T>
    void Required(std::string_view name, T& value) {
        if (ValuesOf<T>(name).empty()) isSound = false;
        Optional(name, value);
    }

    template <class T>
    void Optional(std::string_view name, T& value) {
        if (const std::vector<T> values = ValuesOf<T>(name); !values.empty()) value = values.back();
    }

    template <class T>
    void Repeated(std::string_view name, MarkList<T>& marks) {
        for (const T mark : ValuesOf<T>(name)) marks.Add(mark);
    }

    template <class T>
    std::vector<T> ValuesOf(std::string_view name) {
        std::vector<T> values;
        for (const SaveFile::Element& element : file.elements) {
            if (element.name != name) continue;
            if (const auto value = FromText<T>(element.text)) {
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
    profile.isEmpty = reader.ValuesOf<std::string>("name").empty();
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
