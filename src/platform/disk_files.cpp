/*
 * Keeps named files in one folder through POSIX calls. Names pass through PathOf, which yields an
 * empty path for those it refuses. Write fills and syncs a temporary file and then renames it over
 * the old one, so a failure midway leaves the old contents in place.
 */
#include "platform/disk_files.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        // A write may take just a part: if 4 of 10 bytes went out, the last 6 are tried again. An
        // interrupted call took nothing and is repeated.
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool WriteAndSync(const std::string& path, std::string_view bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    const bool written = WriteAll(file, bytes) && fsync(file) == 0;
    // The close comes first in the condition, so that the file is closed even after a failed
    // write.
    return close(file) == 0 && written;
}

/// Reads to the end, but not past maxBytes, for a file may grow while it is read.
std::optional<std::string> ReadAll(int file, std::size_t maxBytes) {
    std::string bytes;
    char chunk[1 << 16];
    // A file of exactly maxBytes needs one more read to find its end, hence not a plain less-than.
    // One byte more ends the loop, and the result is nothing rather than a cut-off text.
    while (bytes.size() <= maxBytes) {
        const ssize_t got = read(file, chunk, sizeof chunk);
        if (got == 0) return bytes;
        if (got < 0 && errno != EINTR) return std::nullopt;
        if (got > 0) bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return std::nullopt;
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

std::optional<std::string> DiskFiles::Read(std::string_view name, std::size_t maxBytes) const {
    const std::string path = PathOf(name);
    if (path.empty()) return std::nullopt;
    // Opening a pipe would wait for someone to write into it, so nothing waits, and what is no plain file goes unread.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    struct stat status {};
    // The open file is examined, not its path, so what is checked is what will be read.
    const bool isSmallFile =
        fstat(file, &status) == 0 && S_ISREG(status.st_mode) && static_cast<std::uintmax_t>(status.st_size) <= maxBytes;
    std::optional<std::string> bytes = isSmallFile ? ReadAll(file, maxBytes) : std::nullopt;
    close(file);
    return bytes;
}

bool DiskFiles::Write(std::string_view name, std::string_view bytes) {
    const std::string path = PathOf(name);
    if (path.empty()) return false;
    std::error_code ignored;
    // A failure here shows up when the temporary file cannot be opened.
    std::filesystem::create_directories(folder, ignored);

    // Being in the same folder, it is on the same file system, which the rename requires.
    const std::string temporary = path + ".tmp";
    if (!WriteAndSync(temporary, bytes) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool DiskFiles::Remove(std::string_view name) {
    // A file that is already gone counts as removed. So does a refused name, since unlink reports
    // ENOENT for an empty path.
    return unlink(PathOf(name).c_str()) == 0 || errno == ENOENT;
}

std::string DiskFiles::PathOf(std::string_view name) const {
    // This turns away "../save" and "a/save" as well as hidden files, while "save.dat" passes.
    if (folder.empty() || name.empty() || name.starts_with('.') || name.find('/') != std::string_view::npos) return {};
    return folder + '/' + std::string(name);
}

}  // namespace platform
