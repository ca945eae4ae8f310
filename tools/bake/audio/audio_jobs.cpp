/*
 * Lists the jobs that render songs, sound effects and narrated lines, without rendering anything
 * itself. Each Add function walks its sources and appends jobs whose action opens a Studio on the
 * output path, renders one clip and publishes it. Faults found during the listing become jobs too,
 * which throw their reason when run. The actions hold copies of what they need, since they outlive
 * the loops that make them.
 */
#include "bake/audio/audio_jobs.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>
#include <pugixml.hpp>
#include <yaml-cpp/yaml.h>

#include "bake/audio/effect.h"
#include "bake/audio/narrator.h"
#include "bake/audio/song.h"
#include "bake/driver/files.h"

namespace bake {
namespace {

constexpr auto kSongVersion = "song 3";
// The line break parts the version from the recipe or line that is appended to it; the song
// version stands alone.
constexpr auto kEffectVersion = "effect 3\n";
constexpr auto kVoiceVersion = "voice 2\n";

/// Reports a fault that was found while listing the jobs, without keeping the others from running.
Job Failure(std::string name, const std::string& reason) {
    // The reason is captured by value, because the caller's string may be gone when the job runs.
    return {std::move(name), reason, {}, [reason](const fs::path&) { throw std::runtime_error(reason); }};
}

Job EffectJob(const std::string& name, const std::string& clip, const std::string& recipe) {
    // Nodes of one document must not be read from several threads, so each job parses its own copy.
    return {name, kEffectVersion + recipe, {}, [=](const fs::path& out) {
                const Studio studio(out);
                studio.Publish(RenderEffect(YAML::Load(recipe), studio), "Music/" + clip);
            }};
}

Job VoiceJob(const std::string& clipPath, const std::string& line) {
    return {clipPath, kVoiceVersion + line, {}, [=](const fs::path& out) {
                const Studio studio(out);
                studio.Publish(Narrate(line, studio), clipPath);
            }};
}

}  // namespace

void AddSongJobs(const Sources& sources, Jobs& jobs) {
    for (const fs::path& score : FilesBelow(sources.root / "music", ".abc")) {
        // The score 12.abc yields Music/Song12 from the old arrangement and Music/Song12HD from
        // the new one.
        for (const auto& [arrangement, suffix] : {std::pair{"old", ""}, {"new", "HD"}}) {
            const std::string name = fmt::format("music/{} ({})", score.filename().string(), arrangement);
            const std::string clipPath = "Music/Song" + score.stem().string() + suffix;
            // Copies the structured binding, a pointer to a string literal, so it stays valid
            // after the loop has moved on.
            jobs.push_back({name, kSongVersion, {score}, [=, arrangement = arrangement](const fs::path& out) {
                                const Studio studio(out);
                                studio.Publish(RenderSong(score, arrangement, studio), clipPath);
                            }});
        }
    }
}

void AddEffectJobs(const Sources& sources, Jobs& jobs) {
    // Shared by all the files, because their clips land in the same Music folder.
    std::set<std::string> clips;
    for (const fs::path& file : FilesBelow(sources.root / "sound", ".yaml")) {
        const std::string fileName = file.lexically_relative(sources.root);
        try {
            for (const auto& entry : YAML::LoadFile(file)) {
                auto clip = entry.first.as<std::string>();
                // Done before the duplicate check, so "big door" and "big_door" count as the same
                // clip.
                std::ranges::replace(clip, ' ', '_');
                const std::string name = fmt::format("{} ({})", fileName, clip);
                // The first effect of a name keeps it; insert reports false for a later one, which
                // becomes a failure.
                jobs.push_back(clips.insert(clip).second ? EffectJob(name, clip, YAML::Dump(entry.second))
                                                         : Failure(name, "another effect has this name"));
            }
        } catch (const YAML::Exception& error) {
            // Jobs already listed from this file stay, the rest of its entries are dropped, and
            // the next file is still read.
            jobs.push_back(Failure(fileName, error.what()));
        }
    }
}

void AddVoiceJobs(const Sources& sources, Jobs& jobs) {
    const fs::path file = sources.root / "text/textdata.xml";
    if (!fs::exists(file)) return;
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_file(file.c_str()); !result) {
        jobs.push_back(Failure("text/textdata.xml", fmt::format("{} at byte {}", result.description(), result.offset)));
        return;
    }
    for (const pugi::xml_node pack : document.document_element().children("TextPack")) {
        for (const pugi::xml_node text : pack.children("Text")) {
            // A text's own attribute overrides that of its pack; with neither present the text is
            // not narrated.
            if (!text.attribute("narrated").as_bool(pack.attribute("narrated").as_bool())) continue;
            const std::string id = text.child_value("TextID");
            const std::string clipPath = fmt::format("Voices/{0}/{0}-{1}", pack.child_value("TextPackID"), id);
            // The dash joins pack and id in the clip's name, as in Voices/Intro/Intro-3, so an id
            // may not bring another.
            jobs.push_back(id.find('-') == std::string::npos
                               ? VoiceJob(clipPath, text.child_value("English"))
                               : Failure(clipPath, "the id of a narrated text cannot contain '-'"));
        }
    }
}

}  // namespace bake
