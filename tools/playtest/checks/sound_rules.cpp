#include "framework/boot/level_loader.h"
#include "playtest/checks/audit.h"
#include "playtest/checks/rules.h"
#include "services/audio/audio_component.h"
#include "services/audio/audio_source_manager.h"

namespace playtest {

void CheckEffectsAndSongsExist(Audit& audit) {
    for (const Subject& subject : audit.subjects) {
        for (const auto audio : subject.All<JX_AudioComponent>()) {
            if (audio->audioType == AudioType::Fx && !JX_AudioSourceManager::GetClip(audio->clipName, AudioType::Fx)) {
                audit.Report(subject, *audio,
                             fmt::format("names the effect \"{}\", which has no recipe", audio->clipName));
            }
        }
        for (const auto loader : subject.All<JX_LevelLoader>()) {
            const std::string& song = loader->GetSong();
            if (!song.empty() && !JX_AudioSourceManager::GetClip("Song" + song, AudioType::Song)) {
                audit.Report(subject, *loader, fmt::format("names the song \"{}\", which has no score", song));
            }
        }
    }
}

}  // namespace playtest
