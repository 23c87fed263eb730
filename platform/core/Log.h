#pragma once

#include <functional>
#include <utility>
#include <string>
#include <string_view>

namespace core {

enum class LogLevel { Info, Warning, Error };

/// Receives every log line of an enabled channel.
using LogSink = std::function<void(LogLevel, std::string_view channel, std::string_view text)>;

/// Writes one line to the sink when its channel is switched on. Nothing is written
/// by default: `--log CHANNELS` or `--log all` switches channels on. Any thread may
/// log; the sink receives one line at a time.
void Log(LogLevel level, std::string_view channel, std::string_view text);

/// "all", or channel names separated by commas. Replaces the current selection.
void EnableLogChannels(std::string_view channelNames);
bool IsLogChannelEnabled(std::string_view channel);

/// Replaces where lines go (stderr by default); an empty sink restores stderr.
/// Returns the previous sink so tests can restore it.
LogSink SetLogSink(LogSink sink);

}  // namespace core
