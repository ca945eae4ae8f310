#pragma once

#include "bake/driver/job.h"

namespace bake {

/// Each score music/NAME.abc becomes the clips Music/SongNAME and Music/SongNAMEHD.
void AddSongJobs(const Sources& sources, Jobs& jobs);

/// Each recipe NAME in a file of sound/ becomes the clip Music/NAME.
void AddEffectJobs(const Sources& sources, Jobs& jobs);

/// Each narrated text of text/textdata.xml becomes the clip Voices/PACK/PACK-ID.
void AddVoiceJobs(const Sources& sources, Jobs& jobs);

}  // namespace bake
