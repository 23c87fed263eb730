/*
 * Covers the chest rules from the draw to the save: which group a random number picks, when a
 * guarantee overrides it, what an opening records and reports, how contents are granted, how video
 * cooldowns run down, and which chest files are accepted. Most tests open chests through
 * ChestWorld's service and then read the save, the wallet, the events and the quest reports behind
 * it. In Open, the first flag spends an owned chest and the second starts the video cooldown.
 * Random numbers are queued before the opening that uses them.
 */
#include "Meta/Chests/Configs/ChestDatabaseReader.h"
#include "Meta/Chests/Services/ChestConditionProvider.h"
#include "Meta/Chests/Services/ChestContentProcessor.h"
#include "Analytics/Commands/ChestOpenEvent.h"
#include "Meta/Chests/Services/ChestService.h"
#include "Meta/Chests/Services/ChestTimeManager.h"
#include "Meta/Chests/Services/IChestShuttlesReceiver.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "platform/engine/DataAsset.h"
#include "tests/src/Meta/Modules/ModulesWorld.h"
#include "tests/src/Meta/Quests/QuestCommands.h"
#include "tests/src/Meta/Chests/ChestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

using Meta::Chests::ContentType;
using Meta::Chests::RarityId;
using Meta::Chests::TierId;
using Meta::Chests::Configs::ChestConfig;
using Meta::Chests::Configs::ChestContent;
using Meta::Chests::Configs::ChestContentGroup;
using Meta::Chests::Configs::ChestDatabase;
using Meta::Chests::Data::DropResult;
using Meta::Chests::Services::ChestService;

using ChestTests::ChestWorld;
using ChestTests::Database;
using ChestTests::Hard;
using ChestTests::Soft;

// chest_g guarantees a rare at opening 10 and an epic at opening 30, where the cycle ends. The
// queued numbers would give a common on a free draw, so a 2 or a 3 can only come from a guarantee.
TEST(ChestService, GuaranteesApplyAtTenAndThirtyAndTheCounterThenStartsOver) {
    ChestWorld w;
    std::vector<int32_t> drops;
    for (int i = 1; i <= 31; ++i) {
        // The first number picks the group, the second the content within it. The queue is
        // refilled on each pass, so numbers left over by one opening cannot shift the next.
        w.randoms = {0.95, 0.0};  // every free draw walks up to the common group (soft 1)
        drops.push_back(w.Soft(w.service->Open("chest_g", "hard", false, false)));
        // Each entry is the number of openings left until that guarantee. At 12 the rare at 10 has
        // passed, so it waits for the next cycle: 18 to reach 30, then 10 more, makes 28. The epic
        // is 30 - 12 = 18 away.
        if (i == 12) EXPECT_EQ(w.service->GetGuaranteesCount("chest_g"), (std::vector<int32_t>{28, 18}));
    }
    EXPECT_EQ(drops[9], 2) << "opening 10: rare";
    EXPECT_EQ(drops[29], 3) << "opening 30: epic";
    EXPECT_EQ(std::count(drops.begin(), drops.end(), 1), 29) << "every other opening is a free draw";
    EXPECT_EQ(w.Save().GetOpenings("chest_g"), 1) << "back to 0 after 30, then one more";
    w.randoms = {0.95, 0.0};
    // The counter stands at 1, so eight openings bring it to 9 and the one after them is the
    // tenth.
    for (int i = 0; i < 8; ++i) w.service->Open("chest_g", "hard", false, false);
    w.randoms = {0.95, 0.0};
    EXPECT_EQ(w.Soft(w.service->Open("chest_g", "hard", false, false)), 2) << "the next cycle's tenth";
}

TEST(ChestService, ACounterAtOrPastTheLastGuaranteeStartsANewCycle) {
    ChestWorld w;
    // 45 is already past the last guarantee at 30, so the next opening resets the counter to 0
    // instead of leaving it out of reach of both guarantees. Nine more openings and then the tenth
    // show that the new cycle counts normally.
    w.Save().AddOpening("chest_g", 45);  // an old save, or a guarantee list that was shortened
    w.service->Open("chest_g", "hard", false, false);
    EXPECT_EQ(w.Save().GetOpenings("chest_g"), 0);
    for (int i = 1; i < 10; ++i) w.service->Open("chest_g", "hard", false, false);
    w.randoms = {0.95, 0.0};
    EXPECT_EQ(w.Soft(w.service->Open("chest_g", "hard", false, false)), 2) << "the guarantee at 10 applies again";
}

TEST(ChestService, TheWalkGoesUpTheChancesAndTheTopOfTheRangeTakesTheLastGroup) {
    struct Case {
        double r;
        int32_t soft;
        int32_t hard;
    };
    // The walk adds up the chances and stops at the first group whose sum reaches r, so a boundary
    // belongs to the lower group: 0.25 still gives 5 hard, 0.2501 gives 7 soft.
    for (const Case& c : std::vector<Case>{{0.0, 0, 5}, {0.25, 0, 5}, {0.2501, 7, 0}, {0.99, 7, 0}, {1.0, 7, 0}}) {
        ChestWorld w;
        w.randoms = {c.r, 0.0};
        const auto drop = w.service->Open("chest_plain", "hard", false, false);
        ASSERT_TRUE(drop);
        EXPECT_EQ(drop->SoftCurrency, c.soft) << "r = " << c.r;
        EXPECT_EQ(drop->HardCurrency, c.hard) << "r = " << c.r;
    }
    // Chances that add up to a hair below 1 in single precision still cover r = 1.
    auto database = std::make_shared<ChestDatabase>();
    auto thirds = std::make_shared<ChestConfig>();
    thirds->Id = "thirds";
    thirds->Groups = {{RarityId::Common, 0.3333333f, {Soft(1)}},
                      {RarityId::Rare, 0.3333333f, {Soft(2)}},
                      {RarityId::Epic, 0.3333333f, {Soft(3)}}};
    ChestWorld owner;
    // GetChestContent only draws, so this service does without its other collaborators.
    ChestService service(owner.modules.talents.world.profile, database, nullptr, nullptr, nullptr, nullptr);
    database->Chests = {thirds};
    service.SetRandomSource([] { return 1.0; });
    // Three times 0.3333333 is about 0.9999999, just short of r = 1.0. The gap is small enough to
    // count as rounding, so the last group is taken.
    EXPECT_EQ(service.GetChestContent(*thirds, 1).SoftCurrencyAmount, 3);
    // A real shortfall is a broken chest, not a silent pick.
    thirds->Groups.pop_back();
    // The two groups left cover only about 0.67, too far from 1 to be rounding, so r = 1.0 finds
    // no group and the draw throws.
    EXPECT_THROW(service.GetChestContent(*thirds, 1), std::runtime_error);
}

// The draw has to succeed before anything is spent or recorded. If the chest were removed, the
// counter raised or the cooldown started first, an exception would leave the player with a loss
// and no drop.
TEST(ChestService, AFailingDrawConsumesNothing) {
    ChestWorld w;
    auto database = std::make_shared<ChestDatabase>();
    auto broken = std::make_shared<ChestConfig>();
    broken->Id = "broken";
    broken->RVCooldown = 50;
    // The only group covers 0.5, so the fixed random number of 0.9 finds nothing.
    broken->Groups = {{RarityId::Common, 0.5f, {Soft(1)}}};
    database->Chests = {broken};
    auto& t = w.modules.talents;
    ChestService service(t.world.profile, database, nullptr, std::make_shared<QuestTests::QuestCommands>(t.quests),
                         std::make_shared<Analytics::Commands::ChestOpenEvent>(t.analytics), nullptr);
    service.SetRandomSource([] { return 0.9; });
    w.Save().AddCollectedChest("broken", 1, false);
    // Both flags are set, so this opening would spend the owned chest and start the cooldown of
    // 50; each must still be untouched afterwards.
    EXPECT_THROW(service.Open("broken", "open_request", true, true), std::runtime_error);
    EXPECT_EQ(w.Save().GetChests("broken"), 1) << "the owned chest is still there";
    EXPECT_EQ(w.Save().GetOpenings("broken"), 0);
    EXPECT_EQ(w.Save().GetRVCooldown("broken"), 0);
    EXPECT_TRUE(t.analytics->Events().empty());
    EXPECT_THROW(service.Open("nope", "hard", false, false), std::runtime_error);
}

// One chest is created and opened, then two more openings are refused, one through each entry
// point. A refusal returns an empty result without throwing and must leave no trace in the save,
// the updates, the quest reports or the events.
TEST(ChestService, OpeningAnOwnedChestWhenNoneIsOwnedDoesNothing) {
    ChestWorld w;
    int updates = 0;
    auto listener = w.service->OnUpdate().Subscribe([&] { ++updates; });
    w.service->Create("chest_plain");
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(w.service->Open("chest_plain", "open_request", true, false));
    EXPECT_FALSE(w.service->Open("chest_plain", "open_request", true, false)) << "none left";
    EXPECT_FALSE(w.service->OpenConcreteModule("chest_plain", "drill", "open_request", true, false));
    EXPECT_EQ(w.Save().GetChests("chest_plain"), 0) << "never below 0";
    EXPECT_EQ(w.Save().GetOpenings("chest_plain"), 1) << "only the real opening counted";
    // One update for the create and one for the real opening; the refusals raise none.
    EXPECT_EQ(updates, 2);
    ASSERT_EQ(w.modules.talents.questReports.size(), 1u);
    EXPECT_EQ(std::get<0>(w.modules.talents.questReports[0]), Meta::Quests::QuestType::OpenChest);
    EXPECT_EQ(std::get<2>(w.modules.talents.questReports[0]), "chest_plain");
    EXPECT_EQ(w.modules.EventNames(), (std::vector<std::string>{"chest_open"}));
    EXPECT_EQ(w.modules.LastEvent("chest_open").Parameters.dump(), R"({"tier":1,"method":"open_request"})")
        << "the tier as its number (Rare)";
}

TEST(ChestService, AnOpeningIsReportedWithItsChestButACreateOrARefusedOpeningIsNot) {
    ChestWorld w;
    std::vector<std::string> opened;
    auto listener = w.service->OnOpened().Subscribe([&](const std::string& id) { opened.push_back(id); });
    w.service->Create("chest_plain");
    EXPECT_TRUE(opened.empty());
    w.service->Open("chest_plain", "open_request", true, false);
    w.service->Open("chest_plain", "open_request", true, false);  // none left
    w.service->OpenConcreteModule("chest_plain", "drill", "open_request", true, false);
    w.service->OpenConcreteModule("chest_g", "drill", "hard", false, false);
    w.service->Open("chest_g", "rv", false, true);
    // chest_plain appears once although it was asked for three times. The two chest_g entries show
    // that OpenConcreteModule and Open both raise the event.
    EXPECT_EQ(opened, (std::vector<std::string>{"chest_plain", "chest_g", "chest_g"}));
}

// The last argument of AddCollectedChest says whether the record notifies. The service passes
// those notifications on only between Initialize and Dispose.
TEST(ChestService, TheSaveRecordsOwnNotificationsReachItsListenersWhileItIsInitialised) {
    ChestWorld w;
    int updates = 0;
    auto listener = w.service->OnUpdate().Subscribe([&] { ++updates; });
    w.Save().AddCollectedChest("chest_plain", 1, true);
    EXPECT_EQ(updates, 0) << "not initialised yet";

    w.service->Initialize();
    w.Save().AddCollectedChest("chest_plain", 2, true);
    EXPECT_EQ(updates, 1);
    w.Save().AddCollectedChest("chest_plain", 1, false);
    EXPECT_EQ(updates, 1) << "asked not to notify";
    // Create raises its own update, so it must add the chest silently; otherwise listeners would
    // hear of it twice.
    w.service->Create("chest_plain");
    EXPECT_EQ(updates, 2) << "a create notifies once, not through the record";
    // 1 + 2 + 1 + 1 = 5: the adds that raised no update are in the save all the same.
    EXPECT_EQ(w.Save().GetChests("chest_plain"), 5);

    w.service->Dispose();
    w.Save().AddCollectedChest("chest_plain", 1, true);
    EXPECT_EQ(updates, 2);
}

// Owned, hard, video, x10 and concrete module openings share one counter, so five openings of
// different kinds make 5. A concrete module opening skips the free choice and gives the module
// asked for.
TEST(ChestService, EveryKindOfOpeningCountsTowardsTheGuarantees) {
    ChestWorld w;
    w.service->Create("chest_g");
    w.service->Open("chest_g", "open_request", true, false);
    w.service->Open("chest_g", "hard", false, false);
    w.service->Open("chest_g", "rv", false, true);
    w.service->Open("chest_g", "x10", false, false);
    const auto given = w.service->OpenConcreteModule("chest_g", "drill", "hard", false, false);
    ASSERT_TRUE(given);
    EXPECT_EQ(given->contentType, ContentType::Module);
    ASSERT_TRUE(given->ModuleRollData.module);
    EXPECT_EQ(given->ModuleRollData.module->ID, "drill");
    EXPECT_EQ(w.Save().GetOpenings("chest_g"), 5);
}

// Keeps the stars of each shuttle in call order, so a test sees both the amounts and how many were
// granted.
class Shuttles final : public Meta::Chests::Services::IChestShuttlesReceiver {
public:
    void AddShuttle(int32_t stars) override { added.push_back(stars); }
    std::vector<int32_t> added;
};

// One drop object is reused throughout and its fields pile up, so each step also shows that
// contentType alone decides what is granted. While the hard drop is processed, the 300 soft is
// still in it.
TEST(ChestContentProcessor, GrantsEachContentType) {
    ChestWorld w;
    auto shuttles = std::make_shared<Shuttles>();
    auto& wallet = w.modules.talents.wallet;
    Meta::Chests::Services::ChestContentProcessor processor(wallet, w.modules.modules, shuttles);

    DropResult drop;
    drop.contentType = ContentType::Soft;
    drop.SoftCurrency = 300;
    drop.HardCurrency = 99;  // not a hard drop: ignored
    processor.AddContent(drop);
    EXPECT_EQ(wallet->GetCoinsCount(), 300);
    EXPECT_EQ(wallet->GetHardCount(), 0);

    drop.contentType = ContentType::Hard;
    drop.HardCurrency = 45;
    processor.AddContent(drop);
    EXPECT_EQ(wallet->GetHardCount(), 45) << "exactly the drop's hard amount";

    drop.contentType = ContentType::Module;
    drop.ModuleRollData = {w.modules.modules->GetModule("tank"), 2};
    processor.AddContent(drop);
    ASSERT_EQ(w.modules.Inventory().size(), 1u);
    EXPECT_EQ(w.modules.Inventory().back()->ID, "tank");
    EXPECT_EQ(w.modules.Inventory().back()->level, 2);

    drop.contentType = ContentType::Shuttle;
    drop.ShuttleStars = 3;
    processor.AddContent(drop);
    EXPECT_EQ(shuttles->added, (std::vector<int32_t>{3}));

    // The drop now carries soft, hard, a module and stars all at once, yet an unknown type grants
    // none of them.
    drop.contentType = ContentType::Unknown;
    processor.AddContent(drop);
    EXPECT_EQ(wallet->GetCoinsCount(), 300);
    EXPECT_EQ(wallet->GetHardCount(), 45);
    EXPECT_EQ(w.modules.Inventory().size(), 1u);
    EXPECT_EQ(shuttles->added.size(), 1u);

    // Chest contents can be granted as well as drops, and add to what is there: 45 + 5 = 50 hard
    // and 300 + 1 = 301 coins.
    processor.AddContent(Hard(5));
    processor.AddContent(Soft(1));
    EXPECT_EQ(wallet->GetHardCount(), 50);
    EXPECT_EQ(wallet->GetCoinsCount(), 301);
}

TEST(ChestTimeManager, ACooldownEndsOnceCountsTimeAwayAndNeverGrowsWhenTheClockGoesBack) {
    ChestWorld w;
    Meta::Chests::Services::ChestTimeManager timer(w.modules.talents.world.profile, nullptr);
    double now = w.now;
    // The clock reads `now` by reference, so each change below takes effect at the next Tick.
    timer.SetClock([&] { return now; });
    Meta::Chests::Services::ChestConditionProvider conditions(w.modules.talents.world.profile, w.service);
    std::vector<std::string> over;
    auto listener = timer.OnCooldownOver().Subscribe([&](const std::string& id) { over.push_back(id); });

    // Opening by video starts the cooldown of 100. The timer lowers it in the profile, and the
    // condition provider reads it from there.
    w.service->Open("chest_plain", "rv", false, true);
    EXPECT_FLOAT_EQ(conditions.GetRVCooldown("chest_plain"), 100);
    EXPECT_TRUE(conditions.IsRVCooldownActive("chest_plain"));
    EXPECT_FALSE(conditions.IsRVCooldownActive("chest_g")) << "never had one";
    timer.Initialize();
    now += 30;
    timer.Tick();
    EXPECT_FLOAT_EQ(conditions.GetRVCooldown("chest_plain"), 70);

    now -= 3600;  // the clock goes back an hour
    // The elapsed time is negative here and is ignored. The stamp must not move back with the
    // clock: otherwise the next step would count 3610 and end the cooldown at once. With the old
    // stamp kept it counts 10, from 70 to 60.
    timer.Tick();
    EXPECT_FLOAT_EQ(conditions.GetRVCooldown("chest_plain"), 70) << "no growth";
    now += 3600 + 10;
    timer.Tick();
    EXPECT_FLOAT_EQ(conditions.GetRVCooldown("chest_plain"), 60) << "counts on from the last stamp";

    // 1000 is far more than the 60 left, so the cooldown stops at 0. The second Tick finds nothing
    // running and raises no further event.
    now += 1000;  // away, the game closed
    timer.Tick();
    timer.Tick();
    EXPECT_EQ(conditions.GetRVCooldown("chest_plain"), 0);
    EXPECT_FALSE(conditions.IsRVCooldownActive("chest_plain"));
    EXPECT_EQ(over, (std::vector<std::string>{"chest_plain"})) << "raised once";
}

TEST(ChestDatabaseReader, ReadsTheShippedChestsAndRefusesBrokenOnes) {
    const auto shipped = Meta::Chests::Configs::ChestDatabaseReader::Load();
    std::vector<std::string> ids;
    for (const auto& chest : shipped.Chests) ids.push_back(chest->Id);
    EXPECT_EQ(ids, (std::vector<std::string>{"chest_1", "chest_2", "chest_3"}));
    // The shipped chests must have guarantees and a price. The reader itself insists on neither,
    // as the small example below has none and still loads.
    for (const auto& chest : shipped.Chests) {
        EXPECT_TRUE(chest->HasGuarantees()) << chest->Id;
        EXPECT_GT(chest->Price, 0) << chest->Id;
    }
    const char* good = R"({"Chests": [{"Id": "c", "Tier": "Rare", "Groups": [
        {"Rarity": "Common", "Chance": 1, "Content": [{"ContentType": "Soft", "SoftCurrencyAmount": 5}]}]}]})";
    EXPECT_NO_THROW(Meta::Chests::Configs::ChestDatabaseReader::FromAsset(engine::DataAsset::Parse("c.json", good)));
    // In turn: chances that add up to 0.5, a group without content, and a guarantee for Epic when
    // the only group is Common. Each is refused while loading, long before a player could open
    // such a chest.
    for (
        const char* bad : {
            R"({"Chests": [{"Id": "c", "Tier": "Rare", "Groups": [
                {"Rarity": "Common", "Chance": 0.5, "Content": [{"ContentType": "Soft"}]}]}]})",
            R"({"Chests": [{"Id": "c", "Tier": "Rare", "Groups": [{"Rarity": "Common", "Chance": 1, "Content": []}]}]})",
            R"({"Chests": [{"Id": "c", "Tier": "Rare", "Groups": [
                {"Rarity": "Common", "Chance": 1, "Content": [{"ContentType": "Soft"}]}],
                "Guarantees": [{"Rarity": "Epic", "OpeningsNumberRequired": 10}]}]})",
        }) {
        EXPECT_THROW(Meta::Chests::Configs::ChestDatabaseReader::FromAsset(engine::DataAsset::Parse("c.json", bad)),
                     engine::DataAssetError)
            << bad;
    }
}

}  // namespace
