#include "Analytics/Configs/SessionsConfig.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace AnalyticsTests {
namespace {

using Analytics::Configs::SessionsConfig;

TEST(SessionsConfig, TheShippedAssetAndANewConfigWaitTwoMinutes) {
    EXPECT_EQ(SessionsConfig().NewSessionDelayTime(), 120);
    EXPECT_EQ(SessionsConfig::LoadDefault().NewSessionDelayTime(), 120);
    EXPECT_EQ(SessionsConfig::Parse("s.json", R"({"newSessionDelayTime": 45})").NewSessionDelayTime(), 45);
    EXPECT_EQ(SessionsConfig::Parse("s.json", "{}").NewSessionDelayTime(), 120) << "a missing member keeps the default";
}

TEST(SessionsConfig, BadFilesNameThePathAndTheBadValue) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"{", "s.json: is not valid JSON"},
        {"[120]", "s.json: /: expected an object"},
        {R"({"newSessionDelayTime": "120"})", "s.json: /newSessionDelayTime: expected a whole number of seconds"},
        {R"({"newSessionDelayTime": 1.5})", "s.json: /newSessionDelayTime: expected a whole number of seconds"},
        {R"({"newSessionDelayTime": -1})", "s.json: /newSessionDelayTime: expected 0 or more seconds"},
        {R"({"newSessionDelayTime": 3000000000})", "s.json: /newSessionDelayTime: expected 0 or more seconds"},
        {R"({"newSessionDelay": 120})", "s.json: /newSessionDelay: unknown member"},
        {R"({"a/b": 1})", "s.json: /a~1b: unknown member"},
    };
    for (const auto& c : cases) {
        try {
            SessionsConfig::Parse("s.json", c.text);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.text;
        }
    }
    EXPECT_THROW(SessionsConfig::Load("/nonexistent/SessionsConfig.json"), std::runtime_error);
}

}  // namespace
}  // namespace AnalyticsTests
