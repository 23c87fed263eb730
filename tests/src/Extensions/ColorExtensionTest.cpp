/*
 * Checks the conversion of colors to hexadecimal text and to an opening rich text tag around that
 * text.
 */
#include "Extensions/ColorExtension.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Extensions::ColorExtension;

TEST(ColorExtension, ToHexAndRichText) {
    struct Case {
        engine::Color color;
        std::string hex;
    };
    // Channels are multiplied by 255, with halves going to the even neighbour: 127.5 gives 128
    // (80), 382.5 gives 382 (17E). Two digits are a minimum width, so out-of-range channels
    // lengthen the text.
    const std::vector<Case> cases{
        {engine::Color::Red(), "#FF0000"},    {{0.5f, 0.5f, 0.5f}, "#808080"},  // 127.5 rounds to 128
        {{0.f, 0.f, 0.f, 0.f}, "#000000"},                                      // alpha ignored
        {{1.f, 1.f, 1.f, 0.3f}, "#FFFFFF"},   {{0.2f, 0.4f, 0.6f}, "#336699"},
        {{1.5f, 0.f, 0.f}, "#17E0000"},        // not clamped: 382.5 -> 382
        {{-0.5f, 0.f, 0.f}, "#FFFFFF800000"},  // -128 as 32-bit hexadecimal
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorExtension::ToHex(c.color), c.hex);
        EXPECT_EQ(ColorExtension::ToHexRichText(c.color), "<color=" + c.hex + ">");
    }
}

}  // namespace
