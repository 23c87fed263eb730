#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Utils {

/// Short forms of counts: 1234 -> "1.23K", 10^15 -> "1aa", up to "az" (10^90).
class AbbreviationUtility {
public:
    struct Row {
        double threshold;
        std::string_view suffix;
    };
    static constexpr size_t RowCount = 30;

    /// Rounds in single precision, like the counters that hold 32-bit integers.
    static std::string AbbreviateNumber(int32_t number);
    /// Rounds in double precision; below 1000 the number is written as it is.
    static std::string AbbreviateNumber(double number);

    /// Thresholds in ascending order: K, M, B, T, aa .. az.
    static const std::array<Row, RowCount>& Table();

private:
    /// The highest row whose threshold is at most `number`, or -1.
    static int FindRow(double number);
};

}  // namespace Utils
