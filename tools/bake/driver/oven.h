#pragma once

#include <ostream>

#include "bake/driver/job.h"

namespace bake {

struct OvenSettings {
    fs::path out;
    fs::path cache;  ///< If not empty, results are shared with other checkouts through this folder.
    unsigned threads = 1;
};

struct BakeReport {
    int baked = 0;                    ///< Jobs that were out of date and now are not.
    std::vector<std::string> errors;  ///< One for each job that failed, starting with its name.
};

/// Brings the output folder up to date: runs the jobs that changed, and removes what no job makes any longer.
BakeReport Bake(const Jobs& jobs, const OvenSettings& settings, std::ostream& progress);

}  // namespace bake
