#include "Utils/Utils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

TEST(Utils, ToHourMinutesSeconds) {
    const std::vector<std::pair<int64_t, std::string>> cases{
        {0, "00:00:00"},
        {59, "00:00:59"},
        {3661, "01:01:01"},
        {3725, "01:02:05"},
        {86399, "23:59:59"},
        {90000, "25:00:00"},
        {360000, "100:00:00"},
        {std::numeric_limits<int32_t>::max(), "596523:14:07"},
        {-61, "-00:01:01"},
        {std::numeric_limits<int64_t>::min(), "-2562047788015215:30:08"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Utils::ToHourMinutesSeconds(seconds), text) << seconds;
}

TEST(Utils, PaintTextClampsAndRoundsHalfToEven) {
    struct Case {
        engine::Color color;
        std::string expected;
    };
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
