/*
 * Checks when GameDebug writes a line, what the line looks like, and how it builds exceptions.
 * LogCapture is given the list of channels to switch on and collects the lines with their levels.
 * A message has to pass two gates: its channel must be switched on, and the channel type or the
 * call's own flag must say that it is enabled.
 */
#include "GameLogs/BaseLogs.h"
#include "GameLogs/BlockDebugLogs.h"
#include "GameLogs/CoreLogs.h"
#include "GameLogs/GameDebug.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using GameLogs::GameDebug;
using Lines = std::vector<std::string>;

// A channel of another feature that names no `--log` channel of its own.
class ShuttleLikeLogs final : public Meta::RecipeExecution::Logs::ILogData {
public:
    // With no channel name given, the name is taken from the tag: the lines of this type appear
    // under "GLOBAL MAP".
    std::string_view Tag() const override { return "[GLOBAL MAP]: "; }
    bool IsEnabled() const override { return true; }
};

TEST(GameDebug, ChannelTagsAndFlags) {
    // The trailing space belongs to the tag. Messages are appended directly, so without it tag and
    // text would run together, as in "[SHOP]bought".
    EXPECT_EQ(GameLogs::BaseLogs{}.Tag(), "[BASE LOG] ");
    EXPECT_TRUE(GameLogs::BaseLogs{}.IsEnabled());
    EXPECT_EQ(GameLogs::BlockDebugLogs{}.Tag(), "[BLOCK DEBUG LOG] ");
    EXPECT_FALSE(GameLogs::BlockDebugLogs{}.IsEnabled());
    EXPECT_EQ(GameLogs::CoreLogs{}.Tag(), "[CORE LOG] ");
    EXPECT_TRUE(GameLogs::CoreLogs{}.IsEnabled());
}

TEST(GameDebug, WritesNothingUnlessSwitchedOn) {
    // An empty list switches on no channel, so even these enabled channels and the call with
    // `true` stay silent.
    Tests::LogCapture capture("");
    GameDebug::Log<GameLogs::BaseLogs>("a");
    GameDebug::LogWarning<GameLogs::CoreLogs>("b");
    GameDebug::LogError<GameLogs::CoreLogs>("c");
    GameDebug::Log("[SHOP]", "d", true);
    EXPECT_TRUE(capture.LevelledLines().empty());
}

TEST(GameDebug, SwitchedOnChannelsWriteTagAndMessageAtTheirLevel) {
    Tests::LogCapture capture("CoreLogs,BaseLogs,SHOP,GLOBAL MAP");
    GameDebug::Log<GameLogs::BaseLogs>("NO BLOCK CONFIG WITH ID: [7]");
    GameDebug::LogWarning<GameLogs::CoreLogs>("Add damage to Core!");
    GameDebug::LogError<GameLogs::CoreLogs>("No camera type for UiCamera found.");
    GameDebug::Log("[SHOP]", "bought", true);
    // This call is enabled by its flag, but QUESTS is missing from the list above, so no line is
    // expected for it.
    GameDebug::LogWarning("[QUESTS]", "not switched on", true);
    GameDebug::Log<ShuttleLikeLogs>("no channel name");
    // Each line is made of the level letter, the channel name, a colon, and then tag and message
    // with nothing between them. The comparison covers the whole list, so an extra line or a
    // different order fails too.
    EXPECT_EQ(capture.LevelledLines(), (Lines{
                                           "I BaseLogs: [BASE LOG] NO BLOCK CONFIG WITH ID: [7]",
                                           "W CoreLogs: [CORE LOG] Add damage to Core!",
                                           "E CoreLogs: [CORE LOG] No camera type for UiCamera found.",
                                           "I SHOP: [SHOP]bought",
                                           "I GLOBAL MAP: [GLOBAL MAP]: no channel name",
                                       }));
}

TEST(GameDebug, DisabledChannelStaysSilentEvenWithAll) {
    // "all" opens the first gate for every channel, which leaves the enabled flag to decide: of
    // the three calls only the last one passes.
    Tests::LogCapture capture("all");
    GameDebug::Log<GameLogs::BlockDebugLogs>("Destroy Block Part Root!: planet");
    GameDebug::LogError("[TROPHY]", "off", false);
    GameDebug::LogError("[TROPHY]", "on", true);
    EXPECT_EQ(capture.LevelledLines(), (Lines{"E TROPHY: [TROPHY]on"}));
}

TEST(GameDebug, ThrowExceptionBuildsTagColonMessage) {
    struct Case {
        std::string tag, message, expected;
    };
    // The separator ": " is always inserted and the tag isn't trimmed, so a tag that ends in a
    // space gives "[CORE LOG] : x", and two empty strings still give ": ".
    for (const auto& c : std::vector<Case>{
             {"[OFFER]", "Unknown offer id: Gift", "[OFFER]: Unknown offer id: Gift"},
             {"[CORE LOG] ", "x", "[CORE LOG] : x"},
             {"", "", ": "},
         })
        EXPECT_STREQ(GameDebug::ThrowException(c.tag, c.message).what(), c.expected.c_str()) << c.tag;

    EXPECT_STREQ(GameDebug::ThrowException<GameLogs::CoreLogs>("boom").what(), "[CORE LOG] : boom");
    // Russian texts pass through byte for byte.
    EXPECT_STREQ(GameDebug::ThrowException("[RANK]", "В RankDatabase нет звания для айди: Gold").what(),
                 "[RANK]: В RankDatabase нет звания для айди: Gold");
}

// Despite its name the function only returns the exception object. A caller who wants to stop has
// to write `throw` in front of the call, and nothing is logged on the way.
TEST(GameDebug, ThrowExceptionDoesNotThrowOrLog) {
    Tests::LogCapture capture("all");
    EXPECT_NO_THROW({ auto e = GameDebug::ThrowException<GameLogs::BaseLogs>("m"); });
    EXPECT_TRUE(capture.LevelledLines().empty());
}

TEST(GameDebug, ChannelOfTag) {
    // The channel is the text between the brackets; whatever follows the closing one is dropped,
    // so "[GLOBAL MAP]: " gives "GLOBAL MAP". An empty tag and empty brackets both give an empty
    // name.
    for (auto [tag, name] : std::vector<std::pair<std::string, std::string>>{
             {"[BASE LOG] ", "BASE LOG"}, {"[GLOBAL MAP]: ", "GLOBAL MAP"}, {"[SHOP]", "SHOP"}, {"", ""}, {"[]", ""}})
        EXPECT_EQ(GameDebug::ChannelOfTag(tag), name) << tag;
}

}  // namespace
