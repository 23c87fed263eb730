/*
 * Drives the profile facade through ProfileWorld, where calling Start again plays the part of a
 * restart over the same save files. Changes go in through the profile, Save writes them out, and
 * the next Start must give back the same state. The other tests cover the events raised by wallet
 * and item changes, the one-time first launch flag, named fields, and play time computed from the
 * settable clock world.now.
 */
#include "packages/userprofile/UserProfile.h"
#include "tests/packages/userprofile/ProfileTestSupport.h"

#include <limits>

namespace UserProfileTests {
namespace {

// The path is relative, so the tests must run from the directory that contains tests/.
std::string Golden(const std::string& name) { return ReadText(fs::path("tests/packages/userprofile/golden") / name); }

TEST(UserProfile, FirstStartWritesInventoryThenPlayerDataAndARestartReadsThemUnchanged) {
    ProfileWorld world;
    world.Start();
    // The order matters as well as the set: the inventory is created before the player data.
    EXPECT_EQ(world.files->written, (std::vector<std::string>{"UserInventory.sav", "PlayerData.sav"}));
    EXPECT_EQ(ReadText(world.File("UserInventory.sav")), Golden("UserInventory.sav"));
    EXPECT_EQ(ReadText(world.File("PlayerData.sav")), Golden("PlayerData.sav"));

    auto& p = *world.profile;
    p.TryUpdateWallet("Coins", 250);
    p.AddItemByCategory("skills", "base_talent", 1);
    p.SetInstallTime(1767052800);
    p.UpPlayerLevel();
    p.SetLastLevelResult("CoreDestroyed");
    p.SetLastLevelProgress(0.75f);
    p.AcceptGdpr();
    p.GetPlayerData().BooleanFields().AddField("levelFinishIsSent", true);
    // A non-ASCII letter and embedded quotes, so that the text comparison after the restart also
    // covers encoding and escaping.
    p.GetPlayerData().StringFields().AddField("name", "Δ\"quoted\"");
    ASSERT_TRUE(world.container->Save());
    const auto inventory = ReadText(world.File("UserInventory.sav"));
    const auto player = ReadText(world.File("PlayerData.sav"));

    // Forgets the files created by the first start, so that whatever is listed after the next one
    // was written by that start.
    world.files->written.clear();
    world.Start();
    EXPECT_TRUE(world.files->written.empty()) << "stored copies are read, not created";
    EXPECT_EQ(world.Text(world.profile->GetInventory()), inventory);
    EXPECT_EQ(world.Text(world.profile->GetPlayerData()), player);
    EXPECT_EQ(world.profile->GetCurrencyCount("Coins"), 250);
    EXPECT_EQ(world.profile->Level(), 1);
    EXPECT_TRUE(world.profile->DataInitialized());
    EXPECT_EQ(world.profile->LastLevelResult(), "CoreDestroyed");
    // Saving what was just loaded must give the same text, otherwise the file would drift with
    // each restart.
    ASSERT_TRUE(world.container->Save());
    EXPECT_EQ(ReadText(world.File("PlayerData.sav")), player);
}

TEST(UserProfile, UnreadablePlayerDataStartsFreshAndKeepsTheBadFile) {
    ProfileWorld world;
    world.Start();
    world.profile->TryUpdateWallet("Coins", 5);
    ASSERT_TRUE(world.container->Save());
    // The text is broken twice over: level is a string and the closing brace is missing. The
    // inventory file saved just before stays intact.
    WriteText(world.File("PlayerData.sav"),
              R"({"$type": "com.mirelund.userprofile.PlayerData, com.mirelund.userprofile.runtime", "level": "x")");
    LogCapture log("UserProfile,SaveSystem");
    world.Start();
    EXPECT_EQ(world.profile->Level(), 0);
    EXPECT_EQ(world.profile->GetCurrencyCount("Coins"), 5) << "the inventory is not touched";
    EXPECT_EQ(log.Errors().size(), 1u);
    int asideFiles = 0;
    for (const auto& entry : fs::directory_iterator(world.Saves()))
        if (entry.path().filename().string().rfind("PlayerData.sav.corrupt", 0) == 0) ++asideFiles;
    EXPECT_EQ(asideFiles, 1);
}

TEST(UserProfile, FreshProfileHasZeroesAndNulls) {
    ProfileWorld world;
    world.Start();
    auto& p = *world.profile;
    EXPECT_EQ(p.Level(), 0);
    EXPECT_FALSE(p.DataInitialized());
    EXPECT_FALSE(p.LastLevelResult().has_value());
    EXPECT_EQ(p.GetCurrencyCount("Hard"), 0);
    EXPECT_FALSE(p.GdprAccepted());
    EXPECT_EQ(p.SessionCount(), 0);
}

// One wallet change and its outcome. A negative stored value only means that no entry is put in,
// so after is 0 in that row and not -1.
struct WalletCase {
    const char* name;
    double stored;  // < 0: never stored
    double delta;
    bool accepted;
    double after;
};

TEST(UserProfile, WalletUpdatesRaiseOnlyOnSuccess) {
    const WalletCase cases[] = {
        {"below zero", 3, -5, false, 3},
        {"to zero", 5, -5, true, 0},
        {"never stored, negative", -1, -2, false, 0},
        {"NaN", 5, std::numeric_limits<double>::quiet_NaN(), false, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileWorld world;
        world.Start();
        auto& p = *world.profile;
        // Goes straight to the inventory and before the subscriptions, so the counters below see
        // nothing but the TryUpdateWallet call.
        if (c.stored >= 0) p.GetInventory().AddItem("wallet", "Coins", c.stored);
        int wallet = 0, inventory = 0;
        auto w = p.OnWalletUpdate().Subscribe([&] { ++wallet; });
        auto i = p.OnInventoryUpdated().Subscribe([&] { ++inventory; });
        EXPECT_EQ(p.TryUpdateWallet("Coins", c.delta), c.accepted);
        EXPECT_EQ(p.GetCurrencyCount("Coins"), c.after);
        EXPECT_EQ(wallet, c.accepted ? 1 : 0);
        // Wallet changes are announced on their own event only, even though the amounts live in
        // the inventory.
        EXPECT_EQ(inventory, 0);
        EXPECT_TRUE(p.HasItemByCategory("wallet", "Coins")) << "a refused change may leave an entry of 0";
    }
}

TEST(UserProfile, ItemOperationsRaiseTheirEvents) {
    ProfileWorld world;
    world.Start();
    auto& p = *world.profile;
    int wallet = 0, inventory = 0;
    auto w = p.OnWalletUpdate().Subscribe([&] { ++wallet; });
    auto i = p.OnInventoryUpdated().Subscribe([&] { ++inventory; });

    p.ResetWallet("Coins");
    EXPECT_EQ(wallet, 1) << "raised even when the amount was already 0";
    // Without a category the item lands in "items", which is why the change by category below
    // finds the 2 ore.
    p.AddItem("ore", 2);
    // 2 - 3 would be -1, so this is refused and raises nothing. The next call takes exactly 2,
    // reaches 0 and does raise the event.
    EXPECT_FALSE(p.TryUpdateItem("ore", -3));
    EXPECT_TRUE(p.TryUpdateItemByCategory("items", "ore", -2));
    p.ResetItem("gem");
    p.ClearCategoryItems("items");
    EXPECT_EQ(inventory, 4) << "add, successful update, reset and clear";
    EXPECT_TRUE(p.GetItemsByCategory("items").empty());
    EXPECT_EQ(wallet, 1);
}

// The question changes the record: the first call answers true and every call after it false. The
// save in between shows that the answer is kept in the file and not just in memory.
TEST(UserProfile, IsFirstLaunchOnceInTheLifeOfTheRecord) {
    ProfileWorld world;
    world.Start();
    EXPECT_TRUE(world.profile->GetPlayerData().IsFirstLaunch());
    EXPECT_FALSE(world.profile->GetPlayerData().IsFirstLaunch());
    ASSERT_TRUE(world.container->Save());
    world.Start();
    EXPECT_FALSE(world.profile->GetPlayerData().IsFirstLaunch());
}

TEST(UserProfile, NamedFieldSurvivesARestartOverItsInitialValue) {
    // The initial value counts only when the field is absent. Adding without the HasField check
    // would put the loaded value at risk.
    auto getOrAdd = [](userprofile::BooleanFieldsContainer& c, const std::string& name, bool initial) {
        if (!c.HasField(name)) c.AddField(name, initial);
        return c.GetField(name);
    };
    ProfileWorld world;
    world.Start();
    auto field = getOrAdd(world.profile->GetPlayerData().BooleanFields(), "levelFinishIsSent", true);
    EXPECT_TRUE(field->Value());
    // Must differ from the initial true, or the restart could not tell the stored value from the
    // default.
    field->SetValue(false);
    ASSERT_TRUE(world.container->Save());

    world.Start();
    int raised = 0;
    auto again = getOrAdd(world.profile->GetPlayerData().BooleanFields(), "levelFinishIsSent", true);
    auto sub = again->OnValueChanged().Subscribe([&](bool) { ++raised; });
    EXPECT_FALSE(again->Value()) << "the stored value wins over the initial one";
    EXPECT_EQ(raised, 0);
}

TEST(UserProfile, PlaytimeArithmetic) {
    ProfileWorld world;
    world.Start();
    auto& p = *world.profile;
    // 40 stored plus a session from 100 to 130 gives 70.
    p.GetPlayerData().SetPlaytime(40);
    world.now = 100;
    p.SetSessionStartTime();
    world.now = 130;
    EXPECT_EQ(p.GetPlaytime(), 70);
    // Saving stores 70 and also moves the session start to 130. If the start stayed at 100, the
    // same 30 would be counted again by the next read.
    p.SavePlaytime();
    EXPECT_EQ(p.GetPlayerData().Playtime(), 70);
    EXPECT_EQ(p.CurrentSessionStartUtcTime(), 130);
    EXPECT_EQ(p.GetPlaytime(), 70) << "right after a save the read equals the stored value";

    // 90 - 130 is -40, which has to count as no time at all and not be subtracted from the 70.
    world.now = 90;  // the clock was set back
    EXPECT_EQ(p.GetPlaytime(), 70);
    p.SavePlaytime();
    EXPECT_EQ(p.GetPlayerData().Playtime(), 70) << "play time never shrinks";

    // Leaves room for 5 more. The save at 90 must have moved the session start back too: counted
    // from there, 100 adds 10 and hits the limit, while counted from 130 the session would be
    // negative and the result would stay at the maximum minus 5.
    p.GetPlayerData().SetPlaytime(std::numeric_limits<std::int32_t>::max() - 5);
    world.now = 100;
    EXPECT_EQ(p.GetPlaytime(), std::numeric_limits<std::int32_t>::max()) << "saturates instead of wrapping";

    world.now = 555;
    p.SaveLostFocusTime();
    EXPECT_EQ(p.LostFocusTime(), 555);
}

}  // namespace
}  // namespace UserProfileTests
