/*
 * Filters log lines by channel and passes enabled ones to a replaceable sink, or to stderr when
 * none is set. `mutex` guards the selection and the sink, while `write` covers only the output.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace core {

namespace {

struct LogState {
    std::mutex mutex;
    // Lines come from more than one thread (the save writer); a sink gets one at a time.
    std::recursive_mutex write;
    bool all = false;
    std::set<std::string, std::less<>> channels;
    LogSink sink;
};

LogState& State() {
    static LogState state;
    return state;
}

void WriteStderr(LogLevel level, std::string_view channel, std::string_view text) {
    const char* tag = level == LogLevel::Error ? "E" : level == LogLevel::Warning ? "W" : "I";
    // The lengths are passed explicitly because a string_view need not end in a null character.
    std::fprintf(stderr, "%s %.*s: %.*s\n", tag, static_cast<int>(channel.size()), channel.data(),
                 static_cast<int>(text.size()), text.data());
}

}  // namespace

void Log(LogLevel level, std::string_view channel, std::string_view text) {
    LogSink sink;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        if (!s.all && !s.channels.count(channel)) return;
        sink = s.sink;
    }
    // `mutex` is released by now, so a sink may call SetLogSink or log again; the recursive lock
    // lets the same thread back in.
    std::lock_guard write(State().write);
    if (sink)
        sink(level, channel, text);
    else
        WriteStderr(level, channel, text);
}

void EnableLogChannels(std::string_view channelNames) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.all = false;
    s.channels.clear();
    size_t start = 0;
    // For "ui,,net" the starts are 0, 3 and 4: "ui" is added, the empty name skipped, "net" added,
    // and start 8 passes size 7 and ends the loop.
    while (start <= channelNames.size()) {
        size_t end = channelNames.find(',', start);
        if (end == std::string_view::npos) end = channelNames.size();
        auto name = channelNames.substr(start, end - start);
        if (name == "all")
            s.all = true;
        else if (!name.empty())
            s.channels.emplace(name);
        start = end + 1;
    }
}

bool IsLogChannelEnabled(std::string_view channel) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.all || s.channels.count(channel) > 0;
}

LogSink SetLogSink(LogSink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return std::exchange(s.sink, std::move(sink));
}

}  // namespace core
