/*
 * Checks the item store behind the player's wallet and other categories, first on a bare
 * UserInventory and then through ProfileWorld, where the store is saved to a file and loaded
 * again. The bare tests settle which changes are refused, what an attempt leaves behind and what
 * gets logged. The world tests follow the sequence of start, change, save and start again, because
 * lazily created categories and a missing table only show their effect in the file or after a
 * reload.
 */
#include "packages/userprofile/UserInventory.h"
#include "tests/packages/userprofile/ProfileTestSupport.h"

#include <cmath>
#include <limits>

namespace UserProfileTests {
namespace {

using userprofile::UserInventory;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double Max = std::numeric_limits<double>::max();

// One attempt on "wallet"/"Coins". When stored is false, before must be 0, since the log check
// adds before and delta even though nothing was put in.
struct TryUpdateCase {
    const char* name;
    bool stored;  // whether the item has an entry before the call
    double before;
    double delta;
    bool accepted;
    double after;
};

TEST(UserInventory, TryUpdateItemRefusesResultsBelowZeroOrNotFinite) {
    const TryUpdateCase cases[] = {
        {"new entry, negative", false, 0, -1, false, 0}, {"new entry, positive", false, 0, 4, true, 4},
        {"new entry, zero", false, 0, 0, true, 0},       {"negative result", true, 3, -5, false, 3},
        {"exactly zero", true, 5, -5, true, 0},          {"fraction", true, 0.5, 0.25, true, 0.75},
        {"NaN delta", true, 3, NaN, false, 3},           {"NaN on new entry", false, 0, NaN, false, 0},
        {"infinite delta", true, 3, Inf, false, 3},      {"sum overflows", true, Max, Max, false, Max},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log("UserProfile,SaveSystem");
        UserInventory inventory;
        // Skipped for the new-entry rows, so TryUpdateItem itself has to create the entry, even
        // when it then refuses the change.
        if (c.stored) inventory.AddItem("wallet", "Coins", c.before);
        EXPECT_EQ(inventory.TryUpdateItem("wallet", "Coins", c.delta), c.accepted);
        EXPECT_TRUE(inventory.HasItem("wallet", "Coins")) << "the entry exists after any attempt";
        EXPECT_EQ(inventory.GetItemCount("wallet", "Coins"), c.after);
        // 3 - 5 = -2 is finite, so that refusal stays silent, while Max + Max overflows to
        // infinity and must be logged.
        EXPECT_EQ(!log.Errors().empty(), !std::isfinite(c.before + c.delta)) << "only non-finite refusals are logged";
    }
}

TEST(UserInventory, OperationsOnEntriesAndCategories) {
    UserInventory inventory;
    inventory.AddItem("items", "ore", 2);
    // 2 - 5 = -3 is kept here, whereas TryUpdateItem would refuse the same step.
    inventory.AddItem("items", "ore", -5);
    EXPECT_EQ(inventory.GetItemCount("items", "ore"), -3) << "AddItem has no floor";
    inventory.ResetItem("items", "gem");
    EXPECT_TRUE(inventory.HasItem("items", "gem"));
    EXPECT_EQ(inventory.GetItemCount("items", "gem"), 0);
    EXPECT_FALSE(inventory.HasItem("items", "Ore")) << "keys are case-sensitive";
    EXPECT_EQ(inventory.GetItemsKeysByCategory("items"), (std::vector<std::string>{"ore", "gem"}));

    inventory.ResetCategoryItems("items");
    EXPECT_TRUE(inventory.Items().ContainsKey("items")) << "the category stays";
    EXPECT_TRUE(inventory.GetItemsKeysByCategory("items").empty());

    LogCapture log("UserProfile,SaveSystem");
    // The category was emptied above, so the count of 0 below shows that the NaN was dropped and
    // not stored.
    inventory.AddItem("items", "ore", NaN);
    EXPECT_EQ(inventory.GetItemCount("items", "ore"), 0) << "a NaN would make the inventory unsavable";
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(UserInventory, CategoryCreatedByReadingIsSaved) {
    ProfileWorld world;
    world.Start();
    auto& inventory = world.profile->GetInventory();
    // Both lookups miss, yet each one creates its category as a side effect, and the save has to
    // carry it. The item itself must not appear, which is why the saved object has only one
    // member.
    EXPECT_EQ(inventory.GetItemCount("PlayerResources", "iron"), 0);
    EXPECT_FALSE(inventory.HasItem("skills", "base_talent"));
    ASSERT_TRUE(world.container->Save());

    const auto saved = SaveSystem::Json::parse(ReadText(world.File("UserInventory.sav")));
    const auto& table = saved.at("inventoryItems");
    ASSERT_TRUE(table.contains("PlayerResources"));
    ASSERT_TRUE(table.contains("skills"));
    EXPECT_EQ(table.at("PlayerResources").size(), 1u) << "an empty object: only its \"$type\"";
    EXPECT_TRUE(table.at("skills").contains("$type"));
}

TEST(UserInventory, StoredFileWithoutOrWithNullTableLoadsEmpty) {
    const char* stored[] = {
        R"({"$type": "com.mirelund.userprofile.UserInventory, com.mirelund.userprofile.runtime"})",
        R"({"$type": "com.mirelund.userprofile.UserInventory, com.mirelund.userprofile.runtime",)"
        R"( "inventoryItems": null})",
    };
    for (const char* text : stored) {
        SCOPED_TRACE(text);
        ProfileWorld world;
        WriteText(world.File("UserInventory.sav"), text);
        world.Start();
        auto& inventory = world.profile->GetInventory();
        EXPECT_EQ(inventory.Items().Count(), 0u);
        EXPECT_TRUE(inventory.TryUpdateItem("wallet", "Coins", 10));
        ASSERT_TRUE(world.container->Save());
        // Loads from the file just saved, so the 10 coins below come from disk and not from
        // memory.
        world.Start();
        EXPECT_EQ(world.profile->GetCurrencyCount("Coins"), 10) << "the table is usable and saved";
        EXPECT_TRUE(fs::exists(world.File("UserInventory.sav")));
    }
}

}  // namespace
}  // namespace UserProfileTests
