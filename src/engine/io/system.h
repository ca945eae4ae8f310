#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class PlatformKind { Desktop, Android };

/// A download in progress. Dropping it cancels it.
class Download {
public:
    enum class Status { Running, Done, Failed };

    virtual ~Download() = default;
    /// Moves the transfer on without blocking; call it once a frame.
    virtual Status Poll() = 0;
    /// The file, once Done.
    virtual const std::string& Bytes() const = 0;
};

/// The operating system around the game.
class System {
public:
    virtual ~System() = default;

    virtual PlatformKind Platform() const { return PlatformKind::Desktop; }
    /// The English name of the user's language, such as "German".
    virtual std::string Language() const = 0;
    /// Shows an http or https address in the browser, and refuses any other.
    virtual void OpenAddress(const std::string& address) = 0;
    /// Fetches an http or https address, following redirects to https ones only, within a limit of size and of time.
    virtual std::unique_ptr<Download> StartDownload(const std::string& address) = 0;
};

System& GetSystem();

/// Whether the text is an http or https address, with no blank or control character in it.
bool IsWebAddress(std::string_view text);

}  // namespace engine
