#pragma once

#include <string>

#include "engine/io/files.h"

namespace platform {

/// The player's files in a folder on disk.
class DiskFiles : public engine::Files {
public:
    explicit DiskFiles(std::string folderPath) : folder(std::move(folderPath)) {}

    bool Exists(std::string_view name) const override;
    std::optional<std::string> Read(std::string_view name, std::size_t maxBytes) const override;
    bool Write(std::string_view name, std::string_view bytes) override;
    bool Remove(std::string_view name) override;

private:
    /// Empty, and so no file at all, for a name that would lead out of the folder.
    std::string PathOf(std::string_view name) const;

    std::string folder;
};

}  // namespace platform
