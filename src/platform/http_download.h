#pragma once

#include <memory>
#include <string>

#include "engine/io/system.h"

namespace platform {

/// Starts fetching an http or https address, following redirects to https ones only. Certificates are verified, and
/// size and time are limited.
std::unique_ptr<engine::Download> StartHttpDownload(const std::string& address);

}  // namespace platform
