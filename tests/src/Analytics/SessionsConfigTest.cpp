/*
 * Checks where the new-session delay comes from and which values are refused. It can be given to
 * the constructor, parsed from JSON text or loaded from the shipped asset. Bad JSON content raises
 * DataAssetError with the file's path and a pointer to the member, while a negative constructor
 * argument raises std::invalid_argument.
 */
#include "Analytics/Configs/SessionsConfig.h"
#include "platform/engine/DataAsset.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace AnalyticsTests {
namespace {

using Analytics::Configs::SessionsConfig;

SessionsConfig FromText(const char* text) {
    // The path only labels errors here; the content is `text`.
    return SessionsConfig::FromAsset(engine::DataAsset::Parse("configs/SessionsConfig.json", text));
}

TEST(SessionsConfig, TheShippedAssetAndANewConfigWaitTwoMinutes) {
    EXPECT_EQ(SessionsConfig().NewSessionDelayTime(), 120);
    EXPECT_EQ(SessionsConfig::Load().NewSessionDelayTime(), 120);
    EXPECT_EQ(FromText(R"({"newSessionDelayTime": 45})").NewSessionDelayTime(), 45);
    EXPECT_EQ(FromText("{}").NewSessionDelayTime(), 120) << "a missing member keeps the default";
    EXPECT_THROW(SessionsConfig(-1), std::invalid_argument);
}

TEST(SessionsConfig, BadFilesNameThePathAndTheBadValue) {
    struct Case {
        const char* text;
        const char* pointer;
    };
    // The pointer is empty when the whole text is at fault. Otherwise it names the member,
    // including an unknown one, and 3000000000 is refused because it exceeds the int32_t maximum
    // of 2147483647.
    const Case cases[] = {
        {"{", ""},
        {"[120]", ""},
        {R"({"newSessionDelayTime": "120"})", "/newSessionDelayTime"},
        {R"({"newSessionDelayTime": 1.5})", "/newSessionDelayTime"},
        {R"({"newSessionDelayTime": -1})", "/newSessionDelayTime"},
        {R"({"newSessionDelayTime": 3000000000})", "/newSessionDelayTime"},
        {R"({"newSessionDelay": 120})", "/newSessionDelay"},
    };
    for (const auto& c : cases) {
        try {
            FromText(c.text);
            // Reached only if no error was thrown; it records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const engine::DataAssetError& e) {
            EXPECT_EQ(e.Path(), "configs/SessionsConfig.json") << c.text;
            EXPECT_EQ(e.Pointer(), c.pointer) << c.text << ": " << e.what();
        }
    }
    EXPECT_THROW(SessionsConfig::Load("configs/NoSuchSessionsConfig"), engine::DataAssetError);
}

}  // namespace
}  // namespace AnalyticsTests
