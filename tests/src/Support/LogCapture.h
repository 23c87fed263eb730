/*
 * Redirects the global log sink into a list of lines for as long as the object lives, then puts
 * the previous sink back.
 */
#pragma once

#include "platform/core/Log.h"

#include <string>
#include <vector>

namespace Tests {

/// Records every log line ("channel: text") while alive, with all channels on.
class LogCapture {
public:
    LogCapture() {
        _previous = core::SetLogSink([this](core::LogLevel, std::string_view channel, std::string_view text) {
            _lines.push_back(std::string(channel) + ": " + std::string(text));
        });
        core::EnableLogChannels("all");
    }
    ~LogCapture() {
        core::EnableLogChannels("");
        core::SetLogSink(_previous);
    }
    // The installed sink holds this object's address, so a copy would restore the sink a second
    // time and never receive lines itself.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return _lines; }

private:
    core::LogSink _previous;
    std::vector<std::string> _lines;
};

}  // namespace Tests
