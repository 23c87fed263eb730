/*
 * Follows the wallet's coin offset while icons fly to a counter. The offset first drops by the
 * granted amount, then each landing icon gives back its share, until the last one brings it to 0
 * and the counter shows the real balance. The tests record the offset at each wallet update and
 * step frames by hand, covering a full volley as well as ones that are cut short, have no target
 * or meet a very long frame.
 */
#include "tests/src/Game/FlyCoins/FlyCoinsWorld.h"

#include "Game/FlyCoins/Data/FlyResourceType.h"
#include "tests/src/Infrastructure/UserProfile/ProfileWorld.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Game::FlyCoins::Data::FlyResourceType;
using Game::FlyCoins::Services::FlyResourceService;

// The order of the members matters: the loop and the profile must exist before the flying icons
// are built on them, and the subscription comes last because its callback uses both the wallet and
// the list of offsets. Destruction runs the other way, so the subscription goes first.
struct Volley {
    Tests::FrameLoop loop;
    ProfileTests::ProfileWorld profileWorld;
    FlyCoinsTests::FlyCoinsWorld fly{profileWorld.profile};
    // Every value the coin offset takes, as the counter would redraw it.
    std::vector<double> offsets;
    core::Subscription watch =
        fly.wallet->OnWalletUpdate().Subscribe([this] { offsets.push_back(fly.wallet->FakeCoins()); });

    // The caller's order: the coins are in the wallet, the offset hides them, then they fly.
    void FlyCoins(double count, bool updateFake = true) {
        fly.wallet->AddCoins(count);
        fly.service->RemoveFakeCoins(count);
        // Drops what the grant and the hiding have recorded, so that the list holds just the
        // landings.
        offsets.clear();
        fly.service->GenerateCoins(count, {0.f, 0.f}, updateFake);
    }
};

TEST(FlyResourceService, EveryVolleyFliesTenIconsWhoseSharesAddUpToTheCount) {
    struct Case {
        double count;
        double share;
        double last;
    };
    // Shares are whole numbers, and the last icon also carries the remainder. 25 over 10 icons
    // gives 2 each with 5 left, so the last brings 7; 3 gives 0 each and the last brings 3. A
    // count of 0 still flies ten icons.
    const Case cases[] = {{25, 2, 7}, {3, 0, 3}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const auto shares = FlyResourceService::SplitShares(c.count, 10);
        EXPECT_EQ(shares.share, c.share);
        EXPECT_EQ(shares.share + shares.remainder, c.last);

        Volley v;
        v.FlyCoins(c.count);
        EXPECT_EQ(v.fly.wallet->FakeCoins(), -c.count) << "the counter shows the balance before the grant";
        v.loop.Step(120);
        ASSERT_EQ(v.offsets.size(), 10u) << "one landing per icon";
        std::vector<double> expected;
        // For 25 the offset runs -23, -21 and so on to -7, and the last icon adds 7. For 3 it
        // stays at -3 for nine landings, which are still recorded because a share of 0 also
        // triggers a wallet update.
        for (int i = 1; i <= 9; ++i) expected.push_back(-c.count + c.share * i);
        expected.push_back(0.0);
        EXPECT_EQ(v.offsets, expected) << "the counter climbs icon by icon, the remainder last";
        EXPECT_EQ(v.fly.service->PendingShares(FlyResourceType::Soft), 0.0);
        EXPECT_EQ(v.fly.pool->Count(), 10) << "every icon went back to the pool";
    }
}

TEST(FlyResourceService, WithoutTheFlagTheIconsFlyAndTheOffsetStays) {
    Volley v;
    v.FlyCoins(25, false);
    v.loop.Step(120);
    EXPECT_TRUE(v.offsets.empty());
    EXPECT_EQ(v.fly.wallet->FakeCoins(), -25.0);
    EXPECT_EQ(v.fly.pool->Count(), 10);
}

TEST(FlyResourceService, IconsCutShortByTheSceneEndGiveTheirSharesBackAtOnce) {
    // With 0 frames the service is disposed of before an icon has moved; the later ends catch the
    // volleys further along.
    for (const int framesBeforeTheEnd : {0, 12, 20}) {
        SCOPED_TRACE(framesBeforeTheEnd);
        Volley v;
        v.FlyCoins(25);
        v.fly.wallet->AddHard(40);
        v.fly.service->RemoveFakeHard(40);
        v.fly.service->GenerateHard(40, {0.f, 0.f}, true);
        v.loop.Step(framesBeforeTheEnd);

        // Gives back just the shares that have not landed yet, for both currencies. Returning the
        // full count after some landings would push the offset above 0.
        v.fly.service->Dispose();
        EXPECT_EQ(v.fly.wallet->FakeCoins(), 0.0) << "the lobby's counter shows the whole balance";
        EXPECT_EQ(v.fly.wallet->FakeHard(), 0.0);
        // Keeps stepping past the normal end of the flight: an icon still alive would add its
        // share a second time.
        v.loop.Step(120);
        EXPECT_EQ(v.fly.wallet->FakeCoins(), 0.0) << "no icon lands after the end";
        EXPECT_EQ(v.fly.wallet->FakeHard(), 0.0);
    }
}

TEST(FlyResourceService, AVolleyWithoutATargetFailsAndGivesItsSharesBack) {
    // Declared before the volley so that it is already listening when the flight fails.
    Tests::LogCapture log;
    Volley v;
    v.fly.targets->SetupSoftTarget(nullptr);
    v.FlyCoins(25);
    v.loop.Step(60);
    EXPECT_EQ(v.fly.wallet->FakeCoins(), 0.0) << "the counter is not left short";
    EXPECT_EQ(v.fly.service->PendingShares(FlyResourceType::Soft), 0.0);
    bool reported = false;
    for (const auto& line : log.Lines()) reported |= line.find("no target was set for the volley") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST(FlyResourceService, AFrameLongerThanTheFlightPlacesTheIconOnceAtTheEndAndLandsIt) {
    Volley v;
    // One icon carries the whole count, so a single landing takes the offset from -5 to 0.
    v.fly.config->prefabsCount = 1;
    v.FlyCoins(5);
    v.loop.Step(8);  // scattered and waiting out the pause
    // One frame of 0.5 s outlasts the rest of the pause and the 0.2 s flight together.
    v.loop.Loop().Step(1, 0.5f);
    EXPECT_TRUE(v.offsets.empty()) << "placed this frame, landing the next";
    v.loop.Step(1);
    EXPECT_EQ(v.offsets, std::vector<double>{0.0});
}

}  // namespace
