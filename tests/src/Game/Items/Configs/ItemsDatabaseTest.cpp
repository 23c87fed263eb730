/*
 * Checks the item database at three levels: lookup in a database built by hand, the reader's
 * refusal of malformed JSON, and the content that is really loaded. The content test pins ids,
 * order and costs, so a change to the items has to be made in its plan as well.
 */
#include "Game/Items/Configs/ItemsDatabaseReader.h"
#include "Infrastructure/Configs/ConfigError.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Game::Items::Configs::ItemsDatabase;
using Game::Items::Configs::ItemsDatabaseReader;
using Game::Items::Configs::ResourceConfig;
using Infrastructure::Configs::ConfigError;
using Infrastructure::Configs::ConfigNode;

// Sets just the id and name; the other fields keep their defaults.
std::shared_ptr<const ResourceConfig> Item(std::string id, std::string name) {
    auto item = std::make_shared<ResourceConfig>();
    item->id = std::move(id);
    item->name = std::move(name);
    return item;
}

TEST(ItemsDatabase, GetItemTakesTheFirstExactMatchOrLogs) {
    auto first = Item("stone", "Stone");
    auto second = Item("stone", "Other stone");
    // The null entry in front has to be skipped, not dereferenced. The two entries with id "stone"
    // show that the earlier one wins, and "Iron" is there to prove that looking up "iron" respects
    // case.
    ItemsDatabase db("ItemsDatabase", "core_crystal", {nullptr, first, Item("Iron", "Iron"), second});
    EXPECT_EQ(db.GetItem("stone"), first);
    // Starts after the successful lookup, so the lines compared below come from the two misses
    // alone.
    Tests::LogCapture log;
    EXPECT_EQ(db.GetItem("iron"), nullptr);
    EXPECT_EQ(db.GetItem("stone "), nullptr);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                               "BaseLogs: [BASE LOG] ItemsDatabase recipe database dose not have recipe of id: iron. "
                               "Return NULL",
                               "BaseLogs: [BASE LOG] ItemsDatabase recipe database dose not have recipe of id: stone . "
                               "Return NULL",
                           }));
}

TEST(ItemsDatabase, DropdownLabel) {
    EXPECT_EQ(Item("gold_ore", "Gold Ore")->DropdownLabel(), "ID: gold_ore. Name: Gold Ore");
}

TEST(ItemsDatabaseReader, RefusesBadEntries) {
    // The pointer is the JSON pointer the error has to carry, which tells an author which entry to
    // mend.
    struct Case {
        const char* json;
        const char* pointer;
    };
    // Each case breaks one rule: a repeated id (reported at the second entry), a comma in an id,
    // an empty id, a negative cost, a core id no item has, an unknown key, and a missing core id.
    // The last has no field to point at, so its pointer is the empty one, meaning the whole
    // document.
    const std::vector<Case> cases{
        {R"({"coreResourceId": "c", "items": [{"id": "c"}, {"id": "c"}]})", "/items/1/id"},
        {R"({"coreResourceId": "c", "items": [{"id": "c"}, {"id": "a,b"}]})", "/items/1/id"},
        {R"({"coreResourceId": "c", "items": [{"id": ""}]})", "/items/0/id"},
        {R"({"coreResourceId": "c", "items": [{"id": "c", "cost": -1}]})", "/items/0/cost"},
        {R"({"coreResourceId": "core", "items": [{"id": "c"}]})", "/coreResourceId"},
        {R"({"coreResourceId": "c", "items": [{"id": "c", "price": 3}]})", "/items/0/price"},
        {R"({"items": [{"id": "c"}]})", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            ItemsDatabaseReader::Read(ConfigNode::Parse("items.json", c.json), "items");
            // Reached when Read accepts the JSON; without this line a case that throws nothing
            // would pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const ConfigError& e) {
            EXPECT_EQ(e.Pointer(), c.pointer) << e.what();
        }
    }
}

TEST(ItemsContent, ResourcesAsPlanned) {
    const auto db = ItemsDatabaseReader::Load();
    EXPECT_EQ(db.AssetName(), "items_database");
    EXPECT_EQ(db.coreResourceId, "core_crystal");
    const std::vector<std::pair<std::string, double>> plan{
        {"stone", 1},      {"iron_ore", 2},     {"silicon", 4},      {"gold_ore", 8},
        {"titan_ore", 15}, {"uran_ore", 25},    {"core_crystal", 0}, {"iron_ingot", 25},
        {"glass", 50},     {"gold_ingot", 100}, {"iron_plate", 100}, {"circuit", 400},
    };
    // Has to be an ASSERT: the loop indexes the loaded items by the plan's length.
    ASSERT_EQ(db.items.size(), plan.size());
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const auto& item = *db.items[i];
        SCOPED_TRACE(plan[i].first);
        EXPECT_EQ(item.Id(), plan[i].first);
        EXPECT_EQ(item.Cost(), plan[i].second);
        EXPECT_FALSE(item.Name().empty());
        // The icon path follows from the id: "stone" gives "items/stone".
        EXPECT_EQ(item.Icon(), "items/" + item.Id());
    }
}

}  // namespace
