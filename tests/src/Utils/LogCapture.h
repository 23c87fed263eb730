#pragma once

#include "platform/core/Log.h"

#include <string>
#include <vector>

namespace TestSupport {

/// Collects core::Log lines as "level channel: text" for one test, with the given
/// channels switched on; restores the sink and switches every channel off after.
class LogCapture {
public:
    explicit LogCapture(std::string_view channels) {
        _previous = core::SetLogSink([this](core::LogLevel level, std::string_view channel, std::string_view text) {
            const char* l = level == core::LogLevel::Error ? "E" : level == core::LogLevel::Warning ? "W" : "I";
            lines.push_back(std::string(l) + " " + std::string(channel) + ": " + std::string(text));
        });
        core::EnableLogChannels(channels);
    }
    ~LogCapture() {
        core::EnableLogChannels("");
        core::SetLogSink(_previous);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

private:
    core::LogSink _previous;
};

}  // namespace TestSupport
