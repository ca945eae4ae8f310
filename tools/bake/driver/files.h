#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file);

/// Creates the file's folder too.
void WriteFile(const fs::path& file, std::string_view bytes);

/// Every file below a folder, sorted; only those with the extension (".svg") if one is given. The folder may be
/// missing.
std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension = {});

/// Holds an exclusive lock on a file, against other threads and other processes.
class FileLock {
public:
    explicit FileLock(const fs::path& file);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    int descriptor;
};

}  // namespace bake
