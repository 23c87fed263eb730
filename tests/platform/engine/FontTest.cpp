/*
 * Checks text measuring, line rendering and glyph lookup on the default font, and the results for
 * empty text, an absent glyph and an absent file.
 */
#include "platform/engine/Font.h"

#include <gtest/gtest.h>

namespace {

using engine::Font;

TEST(Font, MeasuresAndRendersLatinAndCyrillicLines) {
    auto font = Font::Default(24);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(Font::Default(24), font) << "cached by size";
    const auto wide = font->Measure("WWWW"), narrow = font->Measure("iiii");
    EXPECT_GT(wide.x, narrow.x);
    EXPECT_GT(font->LineHeight(), 20);
    auto line = font->RenderLine("Привет");
    EXPECT_NEAR(line->Width(), font->Measure("Привет").x, 2);
    int opaque = 0;
    // Pixels are four bytes each with alpha last, so the walk starts at 3 and steps by 4.
    for (size_t i = 3; i < line->Pixels().size(); i += 4) opaque += line->Pixels()[i] > 128;
    EXPECT_GT(opaque, 20) << "glyphs have ink";
    // Empty text still yields an image, one pixel wide.
    EXPECT_EQ(font->RenderLine("")->Width(), 1);

    const auto g = font->Glyph(U'Ж');
    EXPECT_TRUE(g.found);
    EXPECT_GT(g.advance, 10);
    EXPECT_NE(font->RenderGlyph(U'Ж'), nullptr);
    EXPECT_FALSE(font->Glyph(0x10FFFD).found) << "a private-use code point is not in the font";
    EXPECT_EQ(Font::Load("/no/such/font.ttf", 12), nullptr);
}

}  // namespace
