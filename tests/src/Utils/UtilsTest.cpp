/*
 * Checks four small helpers against edge cases: writing seconds as text, wrapping text in a colour
 * tag, scaling a value into a range, and fetching a field or creating it. The first three run
 * through tables of inputs and expected results. The last works on a hand-made container that
 * counts its additions.
 */
#include "Utils/Utils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

TEST(Utils, ToHourMinutesSecondsWritesTheDaysFromADayOn) {
    // 90061 is 86400 + 3600 + 60 + 1, hence 1d 01:01:01. The smallest int64_t has no positive
    // counterpart, so plain negation would overflow on the last case.
    const std::vector<std::pair<int64_t, std::string>> cases{
        {0, "00:00:00"},
        {59, "00:00:59"},
        {3661, "01:01:01"},
        {86399, "23:59:59"},
        {86400, "1d 00:00:00"},
        {90061, "1d 01:01:01"},
        {360000, "4d 04:00:00"},
        {std::numeric_limits<int32_t>::max(), "24855d 03:14:07"},
        {-61, "-00:01:01"},
        {-90061, "-1d 01:01:01"},
        {std::numeric_limits<int64_t>::min(), "-106751991167300d 15:30:08"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Utils::ToHourMinutesSeconds(seconds), text) << seconds;
}

TEST(Utils, PaintTextClampsAndRoundsHalfToEven) {
    struct Case {
        engine::Color color;
        std::string expected;
    };
    // 0.5 scales to 127.5, which rounds to the even 128, hex 80. 2 and -1 clamp to FF and 00, and
    // alpha leaves no trace in the tag.
    const std::vector<Case> cases{
        {engine::Color::Red(), "<color=#FF0000>gold</color>"},
        {{0.5f, 0.5f, 0.5f, 0.f}, "<color=#808080>gold</color>"},
        {{2.f, -1.f, 1.f / 255.f}, "<color=#FF0001>gold</color>"},
        {{0.f, 1.f, 0.2f}, "<color=#00FF33>gold</color>"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::PaintText("gold", c.color), c.expected);
    EXPECT_EQ(Utils::PaintText("", engine::Color::Black()), "<color=#000000></color>");
}

}  // namespace

namespace {

TEST(Utils, NormalizeRange) {
    struct Case {
        float value, minValue, maxValue, expected;
    };
    // -1.5 in -2..0 gives 0.5 / 2 = 0.25. With equal bounds the division would be by zero, so 0 is
    // expected even for 7, which lies above 4..4.
    const Case cases[] = {
        {-5.f, 0.f, 10.f, 0.f},                           // below the minimum
        {15.f, 0.f, 10.f, 1.f},                           // above the maximum
        {5.f, 0.f, 10.f, 0.5f},                           // halfway
        {-1.5f, -2.f, 0.f, 0.25f}, {3.f, 3.f, 3.f, 0.f},  // empty range
        {7.f, 4.f, 4.f, 0.f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Utils::NormalizeRange(c.value, c.minValue, c.maxValue), c.expected)
            << c.value << " in " << c.minValue << ".." << c.maxValue;
}

/// The container contract of the profile's field containers, and no more.
struct FakeFields {
    std::map<std::string, bool> fields;
    // Counts calls rather than entries, because emplace would silently ignore a second add of the
    // same name.
    int adds = 0;
    bool HasField(const std::string& name) const { return fields.count(name) != 0; }
    void AddField(const std::string& name, bool value) {
        ++adds;
        fields.emplace(name, value);
    }
    // References into a std::map stay valid as it grows, so the test can write through one and
    // compare addresses later.
    bool& GetField(const std::string& name) { return fields.at(name); }
};

TEST(Utils, GetOrAddFieldAddsOnlyWhenMissing) {
    FakeFields container;
    bool& sent = Utils::GetOrAddField(container, "levelFinishIsSent", true);
    EXPECT_TRUE(sent);
    sent = false;
    EXPECT_FALSE(Utils::GetOrAddField(container, "levelFinishIsSent", true)) << "the stored value wins";
    EXPECT_EQ(container.adds, 1);
    EXPECT_EQ(&Utils::GetOrAddField(container, "levelFinishIsSent", true), &sent) << "the same field";
}

}  // namespace
