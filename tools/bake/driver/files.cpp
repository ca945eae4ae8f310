/*
 * Reads and writes whole files, lists folders and holds a lock between processes. Failures to
 * read, write or open the lock file are thrown with the path in the message.
 */
#include "bake/driver/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace bake {

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing before the test brings out errors that would otherwise surface only when the stream
    // closes.
    if (!(stream << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no set order, so sorting makes the list repeatable.
    std::ranges::sort(files);
    return files;
}

// Waits until no one else holds the lock. Closing on exec keeps child programs from inheriting the
// descriptor, which would hold the lock beyond the destructor.
FileLock::FileLock(const fs::path& file) : descriptor(open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
    if (descriptor < 0) throw std::runtime_error("cannot lock " + file.string());
    flock(descriptor, LOCK_EX);
}

FileLock::~FileLock() {
    close(descriptor);
}

}  // namespace bake
