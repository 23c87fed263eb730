/*
 * Checks number rounding and formatting that must give the same result on every run: ties go to
 * the even neighbour, conversion to int saturates, and text uses a decimal point whatever the C
 * locale says.
 */
#include "Utils/InvariantNumber.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <vector>

namespace {

using Utils::InvariantNumber;

TEST(InvariantNumber, RoundHalfEven) {
    // The last pair is 2^52 + 1, where doubles have no fraction bits left. It must come back
    // unchanged; adding 0.5 and flooring would turn it into 2^52 + 2.
    const std::vector<std::pair<double, double>> cases{
        {0.5, 0},   {1.5, 2},    {2.5, 2},    {-0.5, -0},   {-1.5, -2},
        {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {127.5, 128}, {4503599627370497.0, 4503599627370497.0}};
    for (auto [in, out] : cases) EXPECT_EQ(InvariantNumber::RoundHalfEven(in), out) << in;
}

TEST(InvariantNumber, RoundHalfEvenToIntSaturates) {
    EXPECT_EQ(InvariantNumber::RoundHalfEvenToInt(1e20), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(InvariantNumber::RoundHalfEvenToInt(-1e20), -2147483647 - 1);
    EXPECT_EQ(InvariantNumber::RoundHalfEvenToInt(std::nan("")), 0);
    EXPECT_EQ(InvariantNumber::RoundHalfEvenToInt(-127.5), -128);
}

TEST(InvariantNumber, GeneralFormats) {
    const std::vector<std::pair<double, std::string>> doubles{{1.0, "1"},
                                                              {1.25, "1.25"},
                                                              {0.0001, "0.0001"},
                                                              {0.00001, "1E-05"},
                                                              {1e14, "100000000000000"},
                                                              {123456789012345.0, "123456789012345"},
                                                              {1e15, "1E+15"},
                                                              {0.1 + 0.2, "0.3"}};
    for (const auto& [value, text] : doubles) EXPECT_EQ(InvariantNumber::General(value), text) << value;
    // The float overload matters here: 1.23f widened to double is about 1.23000001907, which would
    // show at 15 digits. Floats keep seven, hence 2.147484E+09 below.
    EXPECT_EQ(InvariantNumber::General(1.23f), "1.23");
    EXPECT_EQ(InvariantNumber::General(2.147483648e9f), "2.147484E+09");
    EXPECT_EQ(InvariantNumber::General(-0.f), "0");
}

TEST(InvariantNumber, IgnoresTheLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, since a later setlocale call may overwrite the string behind the returned
    // pointer.
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "ru_RU.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    EXPECT_EQ(InvariantNumber::General(1.5), "1.5");
    // The locale is process-wide, so it has to be put back for the tests that follow.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
