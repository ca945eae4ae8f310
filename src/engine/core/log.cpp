/*
 * Formats each message and passes it to one sink shared by the whole program, which a LogRedirect
 * swaps and later puts back.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

LogSink& Sink() {
    static LogSink sink = LogToConsole;
    return sink;
}

}  // namespace

// Nested redirects must end in reverse order, as each restores the sink it found.
LogRedirect::LogRedirect(LogSink sink) : previous(std::exchange(Sink(), std::move(sink))) {}

LogRedirect::~LogRedirect() {
    Sink() = std::move(previous);
}

void LogToConsole(LogLevel level, std::string_view line) {
    if (level == LogLevel::Info) {
        fmt::print("{}\n", line);
    } else {
        // Brings out earlier buffered lines before the error.
        std::fflush(stdout);
        fmt::print(stderr, "{}: {}\n", level == LogLevel::Error ? "error" : "warning", line);
    }
}

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
    Sink()(level, fmt::vformat(format, arguments));
}

}  // namespace engine
