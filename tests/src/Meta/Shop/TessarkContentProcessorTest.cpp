/*
 * Grants packs through the content processor and reads the results back from the wallet, the chest
 * data, the no-ads flag and the modules service. A pack is a list of lines with a type and an
 * amount, handled one by one, so a line that cannot be granted is logged as an error and the rest
 * still go through. The last two tests cover the catalogue that packs are looked up in: what it
 * ships with and which input its reader refuses.
 */
#include "Meta/Shop/Configs/PackCatalogReader.h"
#include "platform/engine/DataAsset.h"
#include "tests/src/Meta/Shop/PackGrantWorld.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using ShopTests::Pack;
using ShopTests::PackGrantWorld;

TEST(TessarkContentProcessor, GrantsEveryLineOfAPackAndReportsThePackOnce) {
    PackGrantWorld w;
    // The hard balance is read first because its check is relative. Coins and chests are compared
    // with plain totals, so those have to start at 0 in a new world.
    const double hard = w.Wallet().GetHardCount();
    w.processor->Process(*Pack("bundle", {{"hard_currency", 500},
                                          {"coins_currency", 200},
                                          {"coins_currency", 300},
                                          {"chest_2", 3},
                                          {"chest_3", 1},
                                          {"no_ads", 1}}));
    EXPECT_EQ(w.Wallet().GetHardCount(), hard + 500);
    EXPECT_EQ(w.Wallet().GetCoinsCount(), 500) << "two coin lines add both";
    EXPECT_EQ(w.Profile().ChestData().GetChests("chest_2"), 3);
    EXPECT_EQ(w.Profile().ChestData().GetChests("chest_3"), 1);
    EXPECT_TRUE(w.Profile().HasNoAds());
    EXPECT_EQ(w.noAdsGrants, 1);
    EXPECT_EQ(w.granted, (std::vector<std::string>{"bundle"}));
}

TEST(TessarkContentProcessor, AnUnsupportedLineIsLoggedAndTheOthersAreStillGranted) {
    PackGrantWorld w;
    Tests::LogCapture log;
    int chestUpdates = 0;
    // Counts notifications, not chests: of the two chest lines chest_1 is refused, so the single
    // update belongs to chest_2.
    auto listener = w.Profile().ChestData().OnUpdate().Subscribe([&] { ++chestUpdates; });
    // "chest_1" is a real chest but not a pack type; the others differ from a known type by case or tail.
    w.processor->Process(*Pack(
        "odd", {{"chest_1", 2}, {"coins_currency", 40}, {"HARD_CURRENCY", 7}, {"no_ads_forever", 1}, {"chest_2", 1}}));
    EXPECT_EQ(w.Wallet().GetCoinsCount(), 40);
    EXPECT_EQ(w.Profile().ChestData().GetChests("chest_1"), 0);
    EXPECT_EQ(w.Profile().ChestData().GetChests("chest_2"), 1);
    EXPECT_EQ(chestUpdates, 1) << "the chest line notifies the chest data";
    EXPECT_FALSE(w.Profile().HasNoAds());
    // Errors are expected in the order of the pack's lines. Types match on the whole name and on
    // case, which is why HARD_CURRENCY and no_ads_forever are refused although similar types
    // exist. A pack with refused lines is still reported as granted.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"[PACK GRANT] Content chest_1 is not supported!",
                                                      "[PACK GRANT] Content HARD_CURRENCY is not supported!",
                                                      "[PACK GRANT] Content no_ads_forever is not supported!"}));
    EXPECT_EQ(w.granted, (std::vector<std::string>{"odd"}));
}

TEST(TessarkContentProcessor, AModuleLineAddsOneModuleThroughTheModulesService) {
    PackGrantWorld w;
    // Taken before the grant, so the later check asks for exactly one more update whatever the
    // setup has raised.
    const int updates = w.modules.updates;
    w.processor->Process(*Pack("mega", {{"module_laser", 4}}));
    // An ASSERT, because calling front() on an empty inventory is undefined.
    ASSERT_EQ(w.modules.Inventory().size(), 1u);
    const auto& module = *w.modules.Inventory().front();
    EXPECT_EQ(module.ID, "module_laser");
    EXPECT_EQ(module.level, 4) << "the amount is the level, not a count";
    EXPECT_EQ(module.category, static_cast<int32_t>(Meta::Modules::Data::ModuleCategory::Speed))
        << "the module's own category";
    EXPECT_EQ(w.modules.updates, updates + 1);
    EXPECT_EQ(w.modules.LastEvent("module_get").Parameters["method"], "purchase");
}

TEST(TessarkContentProcessor, OnlyTypesStartingWithTheModulePrefixAreModules) {
    PackGrantWorld w;
    Tests::LogCapture log;
    // Contains "module_" but does not start with it; and an unknown module id.
    w.processor->Process(*Pack("p", {{"x_module_laser", 4}, {"module_unknown", 2}}));
    // The two lines fail at different points, hence the two messages: x_module_laser is not taken
    // for a module at all, while module_unknown has the prefix and fails at the lookup of its id.
    EXPECT_TRUE(w.modules.Inventory().empty());
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"[PACK GRANT] Content x_module_laser is not supported!",
                                        "[PACK GRANT] Module module_unknown is not in the modules database!"}));
}

TEST(TessarkContentProcessor, LogsEachPackAndLine) {
    PackGrantWorld w;
    Tests::LogCapture log;
    w.processor->Process(*Pack("hard_pack_1", {{"hard_currency", 100}}));
    // The whole log is compared, so an extra text or a changed order fails as well.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"[PACK GRANT] Processing hard_pack_1",
                                                     "[PACK GRANT] Add hard_currency in the amount of 100"}));
}

TEST(PackCatalog, TheShippedCatalogueHoldsTheOfferAndShopPacks) {
    const auto catalog = Meta::Shop::Configs::PackCatalogReader::Load();
    // EXPECT inside the loop lets one run name each missing key instead of stopping at the first.
    for (const char* key : {"offer_no_ads", "offer_start_bundle", "offer_start_bundle_1", "hard_pack_1", "hard_pack_2",
                            "hard_pack_3", "hard_pack_4"})
        EXPECT_NE(catalog.GetPackage(key), nullptr) << key;
    EXPECT_EQ(catalog.GetPackage("offer_no_ads")->GetFirstItemType(), "no_ads");
    const auto bundle = catalog.GetPackage("offer_start_bundle");
    EXPECT_EQ(bundle->GetCountFromContentType("hard_currency"), 500);
    EXPECT_EQ(bundle->GetCountFromContentType("coins_currency"), 5000);
    // A type the pack does not hold counts as 0, and an unknown key gives null rather than an
    // exception.
    EXPECT_EQ(bundle->GetCountFromContentType("module_laser"), 0);
    EXPECT_EQ(catalog.GetPackage("missing"), nullptr);
}

TEST(PackCatalog, ARepeatedKeyOrALineWithoutATypeIsRefused) {
    // The texts hold a bundleId used twice, an empty bundleId, and a content line with an empty
    // type. The repeated packs have empty content, so the refusal comes from the key and not from
    // a line.
    for (const char* text : {R"({"packages": [{"bundleId": "a", "content": []}, {"bundleId": "a", "content": []}]})",
                             R"({"packages": [{"bundleId": "", "content": []}]})",
                             R"({"packages": [{"bundleId": "a", "content": [{"type": "", "amount": 1}]}]})"}) {
        EXPECT_THROW(Meta::Shop::Configs::PackCatalogReader::FromAsset(engine::DataAsset::Parse("t", text)),
                     engine::DataAssetError)
            << text;
    }
}

}  // namespace
