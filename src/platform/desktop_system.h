#pragma once

#include <chrono>
#include <string>

#include "engine/io/services.h"
#include "engine/io/system.h"

namespace platform {

class DesktopSystem : public engine::System {
public:
    std::string Language() const override;
    void OpenAddress(const std::string& address) override;
    std::unique_ptr<engine::Download> StartDownload(const std::string& address) override;
};

class SteadyClock : public engine::Clock {
public:
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

/// The per-user folder for saves; empty when there is none to be had.
std::string UserFolder(const char* application);

/// The folder that holds the running program.
std::string ProgramFolder();

}  // namespace platform
