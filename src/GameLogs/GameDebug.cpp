/*
 * Funnels the log calls that take an explicit tag into one Write, which filters by flag and
 * channel before building the line. Those calls derive the channel name from the tag, so the tag's
 * text also decides which switch turns them on.
 */
#include "GameLogs/GameDebug.h"

#include "platform/core/Log.h"

namespace GameLogs {

namespace {

bool IsTrimmed(char c) { return c == '[' || c == ']' || c == ':' || c == ' ' || c == '\t'; }

}  // namespace

void GameDebug::Log(std::string_view tag, std::string_view message, bool isEnabled) {
    Write(Level::Info, ChannelOfTag(tag), tag, message, isEnabled);
}

void GameDebug::LogWarning(std::string_view tag, std::string_view message, bool isEnabled) {
    Write(Level::Warning, ChannelOfTag(tag), tag, message, isEnabled);
}

void GameDebug::LogError(std::string_view tag, std::string_view message, bool isEnabled) {
    Write(Level::Error, ChannelOfTag(tag), tag, message, isEnabled);
}

std::runtime_error GameDebug::ThrowException(std::string_view tag, std::string_view message) {
    std::string text;
    text.reserve(tag.size() + 2 + message.size());
    text.append(tag).append(": ").append(message);
    return std::runtime_error(text);
}

// For "[BASE LOG] " begin stops at 1 and end at 9, giving "BASE LOG"; the inner space stays. A tag
// made up only of trimmed characters gives an empty name.
std::string GameDebug::ChannelOfTag(std::string_view tag) {
    size_t begin = 0, end = tag.size();
    while (begin < end && IsTrimmed(tag[begin])) ++begin;
    while (end > begin && IsTrimmed(tag[end - 1])) --end;
    return std::string(tag.substr(begin, end - begin));
}

void GameDebug::Write(Level level, std::string_view channel, std::string_view tag, std::string_view message,
                      bool isEnabled) {
    // Tested first, so a silenced line costs no text building here.
    if (!isEnabled || !core::IsLogChannelEnabled(channel)) return;
    const auto coreLevel = level == Level::Error     ? core::LogLevel::Error
                           : level == Level::Warning ? core::LogLevel::Warning
                                                     : core::LogLevel::Info;
    std::string text;
    text.reserve(tag.size() + message.size());
    text.append(tag).append(message);
    core::Log(coreLevel, channel, text);
}

}  // namespace GameLogs
