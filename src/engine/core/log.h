#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace engine {

/// An error is a fault of ours and fails a test; a warning is trouble with the world outside.
enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Sends the log to a sink, in place of the console, for as long as it lives.
class LogRedirect {
public:
    explicit LogRedirect(LogSink sink);
    ~LogRedirect();
    LogRedirect(const LogRedirect&) = delete;
    LogRedirect& operator=(const LogRedirect&) = delete;

private:
    LogSink previous;
};

void LogToConsole(LogLevel level, std::string_view line);
void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... arguments) {
    WriteLog(LogLevel::Info, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... arguments) {
    WriteLog(LogLevel::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... arguments) {
    WriteLog(LogLevel::Error, format, fmt::make_format_args(arguments...));
}

}  // namespace engine
