/*
 * Reads whole files, and finds the save key by searching the template's text.
 */
#include "support/shipped_files.h"

#include <fstream>
#include <iterator>
#include <regex>

#include "playtest/project_folders.h"

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string SaveKey() {
    const std::string managers =
        ReadFile(std::filesystem::path(playtest::ProjectRoot()) / "data/templates/services/managers.yaml");
    std::smatch match;
    // The match points into the named string, which must therefore outlive it. Without a non-empty
    // quoted key the result is empty.
    return std::regex_search(managers, match, std::regex(R"(encryptionKey: "([^"]+)\")")) ? match[1].str() : "";
}
