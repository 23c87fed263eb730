/*
 * Shortens a number by finding the largest threshold it reaches, dividing by it and appending that
 * row's suffix. Both overloads keep about three significant digits: two decimals below 10, one
 * below 100, none from there on. They differ in the precision of the arithmetic, and
 * InvariantNumber does the rounding and the text.
 */
#include "Utils/AbbreviationUtility.h"

#include "Utils/InvariantNumber.h"

#include <cmath>

namespace Utils {

const std::array<AbbreviationUtility::Row, AbbreviationUtility::RowCount>& AbbreviationUtility::Table() {
    // Decimal literals, so every threshold is the double nearest to its power of ten.
    static constexpr std::array<Row, RowCount> table{{
        {1e3, "K"},   {1e6, "M"},   {1e9, "B"},   {1e12, "T"},  {1e15, "aa"}, {1e18, "ab"}, {1e21, "ac"}, {1e24, "ad"},
        {1e27, "ae"}, {1e30, "af"}, {1e33, "ag"}, {1e36, "ah"}, {1e39, "ai"}, {1e42, "aj"}, {1e45, "ak"}, {1e48, "al"},
        {1e51, "am"}, {1e54, "an"}, {1e57, "ao"}, {1e60, "ap"}, {1e63, "aq"}, {1e66, "ar"}, {1e69, "as"}, {1e72, "at"},
        {1e75, "au"}, {1e78, "av"}, {1e81, "aw"}, {1e84, "ax"}, {1e87, "ay"}, {1e90, "az"},
    }};
    return table;
}

// Searches from the top, so the first match is the highest; this depends on the ascending table.
// Values below 1000, negative numbers and NaN match no row and give -1.
int AbbreviationUtility::FindRow(double number) {
    const auto& table = Table();
    for (int i = static_cast<int>(RowCount) - 1; i >= 0; --i)
        if (table[i].threshold <= number) return i;
    return -1;
}

std::string AbbreviationUtility::AbbreviateNumber(int32_t number) {
    const int row = FindRow(static_cast<double>(number));
    if (row < 0) return std::to_string(number);
    const Row& r = Table()[row];

    // Single precision on purpose: 1015 shows as 1.02K here and 1.01K in the double form.
    const float a = static_cast<float>(number) / static_cast<float>(r.threshold);
    // 12345 gives 12.345, then 123.45, rounded to 123 and shown as "12.3K". The branch is chosen
    // before rounding, so 9999 becomes 10 and shows as "10K".
    float value;
    if (a < 10.f)
        value = static_cast<float>(InvariantNumber::RoundHalfEvenToInt(a * 100.f)) / 100.f;
    else if (a < 100.f)
        value = static_cast<float>(InvariantNumber::RoundHalfEvenToInt(a * 10.f)) / 10.f;
    else
        value = static_cast<float>(static_cast<int32_t>(std::floor(a)));
    return InvariantNumber::General(value) + std::string(r.suffix);
}

std::string AbbreviationUtility::AbbreviateNumber(double number) {
    const int row = FindRow(number);
    if (row < 0) return InvariantNumber::General(number);
    const Row& r = Table()[row];

    // From 100 on the fraction is cut, not rounded: 999999 shows as "999K", never "1000K". Only
    // the last row has no successor, so its quotient can pass 1000.
    const double a = number / r.threshold;
    double value;
    if (a < 10.0)
        value = InvariantNumber::RoundHalfEven(a * 100.0) / 100.0;
    else if (a < 100.0)
        value = InvariantNumber::RoundHalfEven(a * 10.0) / 10.0;
    else
        value = std::floor(a);
    return InvariantNumber::General(value) + std::string(r.suffix);
}

}  // namespace Utils
