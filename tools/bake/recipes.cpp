/*
 * Collects the jobs of all kinds into one list; the oven hands them out in this order.
 */
#include "bake/recipes.h"

#include "bake/art/picture.h"
#include "bake/audio/audio_jobs.h"
#include "bake/terrain/terrain.h"

namespace bake {

Jobs CollectJobs(const Sources& sources) {
    Jobs jobs;
    AddSongJobs(sources, jobs);
    AddVoiceJobs(sources, jobs);
    AddEffectJobs(sources, jobs);
    AddTerrainJobs(sources, jobs);
    AddArtJobs(sources, jobs);
    return jobs;
}

}  // namespace bake
