/*
 * Checks that a log line reaches the sink only if its channel is enabled, for an empty list, a
 * comma-separated one and "all".
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Log, WritesOnlyEnabledChannels) {
    std::vector<std::string> lines;
    auto previous = core::SetLogSink([&](core::LogLevel, std::string_view ch, std::string_view t) {
        lines.push_back(std::string(ch) + ":" + std::string(t));
    });
    core::EnableLogChannels("");
    // Even an error is dropped while no channel is enabled.
    core::Log(core::LogLevel::Error, "engine", "hidden");
    core::EnableLogChannels("engine,save");
    core::Log(core::LogLevel::Info, "engine", "a");
    core::Log(core::LogLevel::Info, "ui", "hidden");
    core::Log(core::LogLevel::Info, "save", "b");
    core::EnableLogChannels("all");
    core::Log(core::LogLevel::Info, "ui", "c");
    core::EnableLogChannels("");
    // Put back before the test ends, since the sink refers to the local lines.
    core::SetLogSink(previous);
    EXPECT_EQ(lines, (std::vector<std::string>{"engine:a", "save:b", "ui:c"}));
}

}  // namespace
