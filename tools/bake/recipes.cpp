#include "bake/recipes.h"

#include "bake/audio/audio_jobs.h"

namespace bake {

Jobs CollectJobs(const Sources& sources) {
    Jobs jobs;
    AddSongJobs(sources, jobs);
    AddVoiceJobs(sources, jobs);
    AddEffectJobs(sources, jobs);
    return jobs;
}

}  // namespace bake
