#pragma once

#include <string>

#include "engine/data/resources.h"

namespace playtest {

/// The checkout that this program was built from.
std::string ProjectRoot();

/// Its data, or the sources in `dataFolder` when that is not empty.
engine::DataFolders ProjectFolders(const std::string& dataFolder = {}, bool withFixtures = true);

}  // namespace playtest
