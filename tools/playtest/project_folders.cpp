/*
 * Names the folders that the engine reads its data from, built on the root path compiled into the
 * program.
 */
#include "playtest/project_folders.h"

namespace playtest {

std::string ProjectRoot() {
    return QUILLMOOR_ROOT;
}

engine::DataFolders ProjectFolders(const std::string& dataFolder, bool withFixtures) {
    const std::string root = ProjectRoot();
    engine::DataFolders folders{.sources = {root + "/data"}, .baked = {QUILLMOOR_BAKED}};
    if (!dataFolder.empty()) {
        // Goes ahead of the project's own data, whose scenes, templates and text are hidden below.
        folders.sources.insert(folders.sources.begin(), dataFolder + "/.");
        folders.hidden = {root + "/data/scenes/", root + "/data/templates/", root + "/data/text/"};
    }
    if (withFixtures) {
        folders.sources.push_back(root + "/tests/fixtures");
        folders.baked.push_back(QUILLMOOR_BAKED "-fixtures");
    }
    return folders;
}

}  // namespace playtest
