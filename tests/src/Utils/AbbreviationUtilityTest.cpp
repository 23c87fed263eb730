/*
 * Pins the text AbbreviateNumber gives a count: plain digits below 1000, a shortened number with a
 * suffix from there on. One table runs through both the int32_t and the double overload, a second
 * holds values that suit double alone, and the last test checks the suffix table row by row.
 */
#include "Utils/AbbreviationUtility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using Utils::AbbreviationUtility;

// Each count through both overloads; the two differ where single precision rounds otherwise.
struct Case {
    double number;
    std::string fromInt;     // AbbreviateNumber(int32_t(number)); empty when out of its range
    std::string fromDouble;  // AbbreviateNumber(number)
};

TEST(AbbreviationUtility, IntegerAndDoubleForms) {
    // Three digits survive, so 12345 is 12.345 thousand and reads 12.3K. Negative counts keep all
    // their digits, and 999999 stays 999K instead of becoming 1000K or 1M.
    const std::vector<Case> cases{
        {0, "0", "0"},
        {999, "999", "999"},
        {1000, "1K", "1K"},
        {1234, "1.23K", "1.23K"},
        {1500, "1.5K", "1.5K"},
        {12345, "12.3K", "12.3K"},
        {123456, "123K", "123K"},
        {1000000, "1M", "1M"},
        {2147483647, "2.15B", "2.15B"},
        {-1500, "-1500", "-1500"},
        {std::numeric_limits<int32_t>::min(), "-2147483648", "-2147483648"},
        // halves to even
        {1025, "1.02K", "1.02K"},
        {12450, "12.4K", "12.4K"},
        // single against double rounding
        {1015, "1.02K", "1.01K"},
        {9995, "10K", "9.99K"},
        // carries into the next decade, never into the next suffix
        {9999, "10K", "10K"},
        {99999, "100K", "100K"},
        {999999, "999K", "999K"},
        {1e9, "1B", "1B"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AbbreviationUtility::AbbreviateNumber(static_cast<int32_t>(c.number)), c.fromInt) << c.number;
        EXPECT_EQ(AbbreviationUtility::AbbreviateNumber(c.number), c.fromDouble) << c.number;
    }
}

TEST(AbbreviationUtility, DoubleOnlyForms) {
    // The last row, az, stands for 1e90 and also serves everything larger: 1e93 is 1000 of them,
    // and 1e105 is 1e15 of them, a count that itself prints in exponent form.
    const std::vector<std::pair<double, std::string>> cases{
        {999.5, "999.5"},  // not rounded below 1000
        {12.345, "12.345"},
        {0.1, "0.1"},
        {-0.0, "0"},
        {1e12, "1T"},
        {1e15, "1aa"},
        {1.5e16, "15aa"},
        {1e18, "1ab"},
        {2.5e90, "2.5az"},
        {1e93, "1000az"},
        {1e105, "1E+15az"},
        {123456789012.0, "123B"},
        {std::nan(""), "NaN"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& [number, expected] : cases)
        EXPECT_EQ(AbbreviationUtility::AbbreviateNumber(number), expected) << number;
}

TEST(AbbreviationUtility, TableRowsAscendFromKToAz) {
    const auto& table = AbbreviationUtility::Table();
    ASSERT_EQ(table.size(), 30u);
    EXPECT_EQ(table[0].suffix, "K");
    EXPECT_EQ(table[3].suffix, "T");
    // Four rows precede the letter pairs, so k = 0 is row 4, aa at 10^15, and k = 25 is row 29, az
    // at 10^(15 + 75) = 10^90.
    for (size_t k = 0; k < 26; ++k) {
        const auto& row = table[4 + k];
        EXPECT_EQ(row.suffix, std::string("a") + static_cast<char>('a' + k)) << k;
        EXPECT_EQ(row.threshold, std::pow(10.0, 15 + 3 * static_cast<int>(k))) << k;
        // Exactly at a threshold every row reads "1" and its suffix.
        EXPECT_EQ(AbbreviationUtility::AbbreviateNumber(row.threshold), "1" + std::string(row.suffix));
    }
}

}  // namespace
