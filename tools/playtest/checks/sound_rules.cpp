#include "playtest/checks/audit.h"
#include "playtest/checks/rules.h"
#include "services/audio/audio_component.h"
#include "services/audio/audio_source_manager.h"

namespace playtest {

void CheckEffectsAndSongsExist(Audit& audit) {
    // The level loaders name the song of their scene, and the ends of the worlds the song of the next one.
    constexpr std::string_view kSongFields[] = {"song", "songToPlayWhenStartingNewWorld"};
    for (const Subject& subject : audit.subjects) {
        for (const auto audio : subject.All<JX_AudioComponent>()) {
            if (audio->audioType == AudioType::Fx && !JX_AudioSourceManager::GetClip(audio->clipName, AudioType::Fx)) {
                audit.Report(subject, *audio,
                             fmt::format("names the effect \"{}\", which has no recipe", audio->clipName));
            }
        }
        for (const auto user : subject.All<engine::Component>()) {
            for (const std::string_view field : kSongFields) {
                const std::string song = FieldOf<std::string>(*user, field).value_or("");
                if (song.empty()) continue;
                // The player chooses the arrangement in the settings, so a song needs both.
                for (const std::string_view arrangement : {"", "HD"}) {
                    if (JX_AudioSourceManager::GetClip(fmt::format("Song{}{}", song, arrangement), AudioType::Song))
                        continue;
                    audit.Report(subject, *user,
                                 fmt::format("names the song \"{}\", which has no score in its {} arrangement", song,
                                             arrangement.empty() ? "old" : "new"));
                }
            }
        }
    }
}

}  // namespace playtest
