#pragma once

#include "bake/driver/job.h"

namespace bake {

/// Every job that the sources call for, the slowest kinds first.
Jobs CollectJobs(const Sources& sources);

}  // namespace bake
