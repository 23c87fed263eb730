/*
 * Runs the right-to-left text helpers over random and hand-written strings and compares the whole
 * results. Where a failure would otherwise print unreadable text, both sides pass through Units
 * before the comparison. The reversal tests come first, then the word and case operations in one
 * table, then character removal with its error cases. The tests share no state, so they can run in
 * any order.
 */
#include "packages/consent/TextRtlConverter.h"

#include "tests/packages/consent/ShapingText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Tests::Units;
using UCM::TextRtlConverter;

TEST(TextRtlConverterTest, HebrewLettersAndBlanksComeOutAsAPlainReversal) {
    // The fixed seed gives the same 500 strings on each run of one build, so a failure can be
    // reproduced.
    std::mt19937 random(58);
    std::uniform_int_distribution<int> letter(0x05D0, 0x05EA), length(0, 40), blank(0, 5);
    for (int i = 0; i < 500; ++i) {
        std::u16string text;
        // The loop has no step part because the appended unit itself moves the size towards n. A
        // length of 0 is possible, and about one unit in six is a blank.
        for (int n = length(random); static_cast<int>(text.size()) < n;)
            text += blank(random) == 0 ? u' ' : static_cast<char16_t>(letter(random));
        const std::u16string reversed(text.rbegin(), text.rend());
        ASSERT_EQ(Units(TextRtlConverter::SwitchRTL(text)), Units(reversed)) << Units(text);
    }
    EXPECT_EQ(TextRtlConverter::SwitchRTL(u""), u"");
    EXPECT_EQ(TextRtlConverter::SwitchRTL(u"  \u05D0\u05D1 \u05D2  "), u"  \u05D2 \u05D1\u05D0  ");
}

TEST(TextRtlConverterTest, ReversalsKeepSurrogatePairsWhole) {
    // The emoji takes two UTF-16 units, so reversing unit by unit would put its low surrogate
    // first and break the character.
    const std::u16string text = u"\u05D0 \U0001F600!";
    const std::u16string expected = u"!\U0001F600 \u05D0";
    EXPECT_EQ(Units(TextRtlConverter::SwitchRTL(text)), Units(expected));
    EXPECT_EQ(Units(TextRtlConverter::Reverse(text)), Units(expected));
    EXPECT_EQ(Units(TextRtlConverter::Reversed(text)), Units(expected));
    EXPECT_EQ(Units(TextRtlConverter::Reversed2(text)), Units(expected));
}

TEST(TextRtlConverterTest, WordOperations) {
    struct Case {
        const char* name;
        std::u16string (*operation)(const std::u16string&);
        std::u16string input, output;
    };
    const std::vector<Case> cases = {
        {"reverse each word", TextRtlConverter::ReverseEachWord, u"abc de  f", u"cba ed  f"},
        {"capitalise trims", TextRtlConverter::CapitalizedTheFirstLetter, u"  \thello world\n", u"Hello world"},
        {"capitalise a cased non-Latin letter", TextRtlConverter::CapitalizedTheFirstLetter, u"\u00E9t\u00E9",
         u"\u00C9t\u00E9"},
        {"capitalise nothing", TextRtlConverter::CapitalizedTheFirstLetter, u"   ", u""},
        {"each word", TextRtlConverter::BreakToEachWord, u"user consent manager", u"User Consent Manager"},
        {"each word at - and _", TextRtlConverter::BreakToEachWord2, u"user-consent_manager", u"UserConsentManager"},
        {"camel case", TextRtlConverter::ToCamelCase, u" settings_cmp-step", u"SettingsCmpStep"},
    };
    for (const auto& c : cases) EXPECT_EQ(Units(c.operation(c.input)), Units(c.output)) << c.name;
}

TEST(TextRtlConverterTest, RemoveCharactersKeepsWhatTheSecondStringLacks) {
    EXPECT_EQ(TextRtlConverter::RemoveCharacters(u"consent manager", u"aeiou "), u"cnsntmngr");
    EXPECT_EQ(TextRtlConverter::RemoveCharacters(u"", u"abc"), u"");
    EXPECT_EQ(TextRtlConverter::RemoveCharacters(u"abc", u""), u"abc");
    // The two emoji share their high surrogate D83D and differ in the low one. Matching by unit
    // would also strip D83D from the second emoji and leave half a character behind.
    EXPECT_EQ(Units(TextRtlConverter::RemoveCharacters(u"a\U0001F600b\U0001F601", u"\U0001F600")),
              Units(u"ab\U0001F601"));

    auto message = [](std::optional<std::u16string_view> a, std::optional<std::u16string_view> b) -> std::string {
        try {
            TextRtlConverter::RemoveCharacters(a, b);
        } catch (const std::invalid_argument& e) {
            return e.what();
        }
        // Reached when nothing was thrown; the marker text then fails the comparison with a
        // readable message.
        return "no exception";
    };
    EXPECT_EQ(message(std::nullopt, u"a"), "One or both of the input strings is null");
    EXPECT_EQ(message(u"a", std::nullopt), "One or both of the input strings is null");
    // One empty string is accepted, as the checks above show; the exception needs both to be
    // empty.
    EXPECT_EQ(message(u"", u""), "Both input strings are empty");
}

}  // namespace
