#include "platform/disk_files.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool WriteAndSync(const std::string& path, std::string_view bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    const bool written = WriteAll(file, bytes) && fsync(file) == 0;
    return close(file) == 0 && written;
}

/// A rename lasts through a power cut only once the folder itself is synced.
void SyncFolder(const std::string& path) {
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

}  // namespace

bool DiskFiles::Exists(std::string_view name) const {
    std::error_code ignored;
    return std::filesystem::exists(PathOf(name), ignored);
}

std::optional<std::string> DiskFiles::Read(std::string_view name) const {
    std::ifstream file(PathOf(name), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

bool DiskFiles::Write(std::string_view name, std::string_view bytes) {
    const std::string path = PathOf(name);
    if (path.empty()) return false;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);

    const std::string temporary = path + ".tmp";
    if (!WriteAndSync(temporary, bytes) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool DiskFiles::Remove(std::string_view name) {
    return unlink(PathOf(name).c_str()) == 0 || errno == ENOENT;
}

std::string DiskFiles::PathOf(std::string_view name) const {
    if (folder.empty() || name.empty() || name.starts_with('.') || name.find('/') != std::string_view::npos) return {};
    return folder + '/' + std::string(name);
}

}  // namespace platform
