#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The player's own folder. Names are plain file names, without any folder.
class Files {
public:
    virtual ~Files() = default;

    virtual bool Exists(std::string_view name) const = 0;
    /// None when there is no such file, when it is something else than a plain file (a pipe, a device, a folder), or
    /// when it holds more than maxBytes: what lies in the folder may have been put there by anyone.
    virtual std::optional<std::string> Read(std::string_view name, std::size_t maxBytes) const = 0;
    /// Durable and all or nothing: whatever happens, the file holds either the old bytes or the new.
    /// False when it could not be written.
    [[nodiscard]] virtual bool Write(std::string_view name, std::string_view bytes) = 0;
    /// True when the file is gone, or never was there.
    virtual bool Remove(std::string_view name) = 0;
};

Files& GetFiles();

}  // namespace engine
