/*
 * Checks how the application's identity and the ids derived from it are put together from the
 * company and product names.
 */
#include "packages/common/Identity.h"

#include <gtest/gtest.h>

namespace {

using Ostrel::Common::Identity;

// The names are process-wide: this keeps the ones in force and puts them back even when a test
// returns early. It must be created before SetApplicationNames, or it would restore the test's own
// names.
struct NamesGuard {
    std::string company = Identity::CompanyName();
    std::string product = Identity::ProductName();
    ~NamesGuard() { Identity::SetApplicationNames(company, product); }
};

TEST(Identity, ValueJoinsTrimmedNames) {
    NamesGuard guard;
    Identity::SetApplicationNames("  My Co. ", " Run-1\t");
    EXPECT_EQ(Identity::Value(), "My Co._Run-1");
}

TEST(Identity, UniqueIdCases) {
    NamesGuard guard;
    Identity::SetApplicationNames("My Co.", "Run-1");
    struct Case {
        const char* prefix;
        const char* suffix;
        const char* expected;
    };
    // Blanks, dots, dashes and commas each become one underscore, so the dot of "My Co." and the
    // joining underscore make two in a row. A blank prefix or suffix adds no separator.
    const Case cases[] = {
        {"Pre", "", "Pre_My_Co__Run_1_Game_Data_Item"},
        {"", "", "My_Co__Run_1_Game_Data_Item"},
        {"  ", "\t", "My_Co__Run_1_Game_Data_Item"},
        {"", "Post", "My_Co__Run_1_Game_Data_Item_Post"},
        {" a b ", " c,d ", "a_b_My_Co__Run_1_Game_Data_Item_c_d"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Identity::GetUniqueId("Game.Data.Item", c.prefix, c.suffix), c.expected)
            << "prefix '" << c.prefix << "' suffix '" << c.suffix << "'";
    }
}

TEST(Identity, TotalPlayedKeyOfTheTimeLibrary) {
    NamesGuard guard;
    Identity::SetApplicationNames("Ostrel", "Drillship");
    EXPECT_EQ(Identity::GetUniqueId("Ostrel.Time.Control.GameTime", "TotalPlayed", ""),
              "TotalPlayed_Ostrel_Drillship_Ostrel_Time_Control_GameTime");
}

}  // namespace
