/*
 * Runs two enum mappers over the same enums: an older one that logs a warning on a miss and a
 * newer one that misses silently. Each enum supplies its names through an EnumEntries overload in
 * its own namespace, where argument-dependent lookup can find it; the unnamed parameter only
 * selects the overload. The cases cover lookups both ways, ordering, misses and a value declared
 * twice.
 */
#include "Utils/EnumMapper.h"
#include "Utils/Mappers/EnumMapper.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace TestEnums {

enum class Fruit { Apple = 0, Pear = 2, Plum = 1 };
// Listed out of order: the mappers sort by value.
constexpr std::array<Utils::EnumEntry<Fruit>, 3> EnumEntries(Fruit) {
    return {{{Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}, {Fruit::Plum, "Plum"}}};
}

// Ascending by unsigned value puts the negative value last.
enum Signed : int8_t { Minus = -1, Zero = 0, One = 1 };
// Read as unsigned, -1 becomes the largest value, so the sorted order is Zero, One, Minus.
constexpr std::array<Utils::EnumEntry<Signed>, 3> EnumEntries(Signed) {
    return {{{Minus, "Minus"}, {Zero, "Zero"}, {One, "One"}}};
}

// Both names equal 1, which leaves no single name for the value.
enum class Twice { First = 1, Alias = 1 };
constexpr std::array<Utils::EnumEntry<Twice>, 2> EnumEntries(Twice) {
    return {{{Twice::First, "First"}, {Twice::Alias, "Alias"}}};
}

}  // namespace TestEnums

namespace {

using TestEnums::Fruit;
using OldMapper = Utils::EnumMapper<Fruit>;
using NewMapper = Utils::Mappers::EnumMapper<Fruit>;

TEST(EnumMapper, BothVariantsMapDeclaredValuesBothWays) {
    const std::vector<std::pair<Fruit, std::string>> cases{
        {Fruit::Apple, "Apple"}, {Fruit::Plum, "Plum"}, {Fruit::Pear, "Pear"}};
    for (const auto& [value, name] : cases) {
        EXPECT_EQ(OldMapper::EnumToString(value), name);
        EXPECT_EQ(NewMapper::MapEnumToString(value), name);
        EXPECT_EQ(OldMapper::StringToEnum(name), value);
        EXPECT_EQ(NewMapper::MapStringToEnum(name), value);
    }
}

TEST(EnumMapper, ArraysAreInAscendingUnsignedOrder) {
    EXPECT_EQ(NewMapper::Enums(), (std::vector<Fruit>{Fruit::Apple, Fruit::Plum, Fruit::Pear}));
    EXPECT_EQ(NewMapper::Strings(), (std::vector<std::string_view>{"Apple", "Plum", "Pear"}));
    EXPECT_EQ(NewMapper::Count(), 3);
    EXPECT_EQ(OldMapper::Enums(), NewMapper::Enums());
    EXPECT_EQ(OldMapper::Strings(), NewMapper::Strings());
    EXPECT_EQ(OldMapper::Count(), 3);

    using S = Utils::Mappers::EnumMapper<TestEnums::Signed>;
    EXPECT_EQ(S::Strings(), (std::vector<std::string_view>{"Zero", "One", "Minus"}));
    EXPECT_EQ(S::MapEnumToString(TestEnums::Minus), "Minus");
    // Only the ordering treats values as unsigned; an undeclared one is still printed with its
    // sign.
    EXPECT_EQ(S::MapEnumToString(static_cast<TestEnums::Signed>(-5)), "-5");
}

TEST(EnumMapper, MissesLogOnlyInTheOlderVariant) {
    Tests::LogCapture capture("engine");
    const auto undeclared = static_cast<Fruit>(7);

    // A missed value falls back to its number as text, and a missed name to the enum value 0,
    // which for Fruit is Apple. The caller cannot tell that result from a real match on "Apple".
    EXPECT_EQ(NewMapper::MapEnumToString(undeclared), "7");
    EXPECT_EQ(NewMapper::MapStringToEnum("Banana"), Fruit::Apple);
    EXPECT_EQ(NewMapper::MapStringToEnum("apple"), Fruit::Apple);  // case-sensitive miss gives 0
    // This has to come before the older mapper is used, because the same capture then collects its
    // two warnings.
    EXPECT_TRUE(capture.LevelledLines().empty());

    EXPECT_EQ(OldMapper::EnumToString(undeclared), "7");
    EXPECT_EQ(OldMapper::StringToEnum("pear"), Fruit::Apple);
    EXPECT_EQ(capture.LevelledLines(), (std::vector<std::string>{
                                           "W engine: Can't map enum value 7, to string, Returning simple .ToString()",
                                           "W engine: Can't map string value pear, to enum, Returning default",
                                       }));
}

TEST(EnumMapper, ValueDeclaredTwiceFailsOnEveryUse) {
    using Old = Utils::EnumMapper<TestEnums::Twice>;
    using New = Utils::Mappers::EnumMapper<TestEnums::Twice>;
    // The second pass shows that the failure repeats: a first call that threw must not leave a
    // mapper behind that answers the next one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THROW(Old::EnumToString(TestEnums::Twice::First), std::logic_error);
        EXPECT_THROW(New::MapStringToEnum("First"), std::logic_error);
        EXPECT_THROW(New::Count(), std::logic_error);
    }
}

}  // namespace
