#pragma once

#include "platform/core/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tests {

/// Records the log lines of the given channels ("all" by default) while alive;
/// restores the previous sink and switches every channel off afterwards.
class LogCapture {
public:
    struct Entry {
        core::LogLevel level;
        std::string channel;
        std::string text;
    };

    explicit LogCapture(std::string_view channels = "all") {
        _previous = core::SetLogSink([this](core::LogLevel level, std::string_view channel, std::string_view text) {
            _entries.push_back({level, std::string(channel), std::string(text)});
            _lines.push_back(std::string(channel) + ": " + std::string(text));
        });
        core::EnableLogChannels(channels);
    }
    ~LogCapture() {
        core::EnableLogChannels("");
        core::SetLogSink(_previous);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& Entries() const { return _entries; }
    /// "channel: text" per line.
    const std::vector<std::string>& Lines() const { return _lines; }
    /// "L channel: text" per line, L the level's initial (I, W or E).
    std::vector<std::string> LevelledLines() const {
        std::vector<std::string> out;
        for (const auto& e : _entries)
            out.push_back(std::string(1, Initial(e.level)) + " " + e.channel + ": " + e.text);
        return out;
    }
    /// The texts alone.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& e : _entries) out.push_back(e.text);
        return out;
    }
    /// The texts of the error lines.
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& e : _entries)
            if (e.level == core::LogLevel::Error) out.push_back(e.text);
        return out;
    }

private:
    static char Initial(core::LogLevel level) {
        return level == core::LogLevel::Error ? 'E' : level == core::LogLevel::Warning ? 'W' : 'I';
    }

    core::LogSink _previous;
    std::vector<Entry> _entries;
    std::vector<std::string> _lines;
};

}  // namespace Tests
