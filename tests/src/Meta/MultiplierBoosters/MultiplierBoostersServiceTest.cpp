/*
 * Checks how timed and permanent boosters combine, expire, sort and get removed. The fixture hands
 * its own data object to the service, so a test can act through the service and then read or clear
 * the list directly. Time comes from the trusted clock of the base fixture, and moments are passed
 * to the service explicitly.
 */
#include "GameTime/Services/TimeService.h"
#include "Meta/MultiplierBoosters/Data/MultiplierBoostersData.h"
#include "Meta/MultiplierBoosters/Services/MeltingTimerMultiplierBoostersService.h"
#include "tests/src/GameTime/TrustedClockFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Meta::MultiplierBoosters::Data::MultiplierBooster;
using Meta::MultiplierBoosters::Data::MultiplierBoostersData;
using Meta::MultiplierBoosters::Services::MeltingTimerMultiplierBoostersService;

class MultiplierBoostersServiceTest : public GameTimeTests::TrustedClockFixture {
protected:
    void SetUp() override {
        TrustedClockFixture::SetUp();
        // The base fixture is set up first, and the service needs this call before any other use;
        // the last test shows what happens without it.
        boosters.Initialize(data, std::make_shared<GameTime::Services::TimeService>());
    }
    double Now() const { return static_cast<double>(TrustedNow()); }
    void Wait(double seconds) { Play(seconds, nullptr, 1); }
    // Permanent boosters are written as -1, which lets a test compare the order of the whole list
    // as plain numbers.
    std::vector<double> EndDates() const {
        std::vector<double> ends;
        for (const auto& b : data.MultiplierBoosters()) ends.push_back(b.IsPermanent() ? -1 : b.EndDate());
        return ends;
    }

    MultiplierBoostersData data;
    MeltingTimerMultiplierBoostersService boosters;
};

TEST_F(MultiplierBoostersServiceTest, TheFullMultiplierIsTheProductOfTheBoostersInForce) {
    EXPECT_EQ(boosters.GetFullBoosterMultiplier(Now()), 1.f) << "no boosters: 1";
    boosters.AddBoosterFromTalents("crafting_talent", 1.2f);
    boosters.AddBoosterFromTalents("crafting_talent", 1.5f);
    EXPECT_FLOAT_EQ(boosters.GetFullBoosterMultiplier(Now()), 1.8f) << "a later level of the same talent counts too";
    // The multiplier divides the duration: 60 / (1.2 x 1.5) = 60 / 1.8 = 33.333 seconds.
    EXPECT_NEAR(boosters.RecipeDurationWithBooster(60, Now()), 33.333f, 1e-3);
    EXPECT_FALSE(boosters.HasBaseBoosters());

    // Only a booster added this way counts as a base booster, though both kinds multiply together:
    // 1.8 x 2 = 3.6.
    boosters.AddBooster("debug", 2, 30);
    EXPECT_TRUE(boosters.HasBaseBoosters());
    EXPECT_FLOAT_EQ(boosters.GetFullBoosterMultiplier(Now()), 3.6f);
}

// Durations: -1 is permanent, other negatives are 0, and a booster is in force up to and
// including its end date.
TEST_F(MultiplierBoostersServiceTest, DurationsAndEndsDecideWhatIsInForce) {
    struct Case {
        float duration;
        double waited;
        float multiplier;
    };
    // The pairs probe both sides of the end. A 10 second booster still doubles after 10 seconds
    // and is gone after 11; one with duration 0 or -5 holds only for the second in which it was
    // added.
    const std::vector<Case> cases{{-1, 1e6, 2}, {0, 0, 2}, {0, 1, 1}, {-5, 0, 2}, {-5, 1, 1}, {10, 10, 2}, {10, 11, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "duration " << c.duration << ", waited " << c.waited);
        // The clock runs on from case to case, so the list has to be emptied and the start time
        // compared with the current moment, not with a fixed one.
        data.MultiplierBoosters().clear();
        boosters.AddBooster("debug", 2, c.duration);
        // The reference points into the list, so the fields are checked before the wait, after
        // which the booster may have been pruned.
        const auto& booster = data.GetBoosterAtIndex(0);
        EXPECT_EQ(booster.startTimeInSeconds, Now());
        EXPECT_EQ(booster.duration, c.duration == -1 ? -1 : std::max(c.duration, 0.f));
        EXPECT_TRUE(booster.baseBooster);
        if (c.waited > 0) Wait(c.waited);
        EXPECT_EQ(boosters.GetFullBoosterMultiplier(Now()), c.multiplier);
        EXPECT_EQ(data.MultiplierBoostersCount(), c.multiplier == 2 ? 1u : 0u) << "an ended booster is pruned";
    }
}

TEST_F(MultiplierBoostersServiceTest, TheListIsKeptInEndDateOrderWithPermanentBoostersLast) {
    const double now = Now();
    // Added as permanent, 500, 300 and expected as 300, 500, permanent, so the order of adding
    // plays no part.
    boosters.AddBoosterFromTalents("talent", 1.1f);
    boosters.AddBooster("late", 2, 500);
    boosters.AddBooster("early", 2, 300);
    EXPECT_EQ(EndDates(), (std::vector<double>{now + 300, now + 500, -1}));
    data.MultiplierBoosters().clear();
    // This time the permanent booster is added between the timed ones, so "late" must be placed
    // ahead of an entry that is already in the list.
    boosters.AddBooster("early", 2, 300);
    boosters.AddBoosterFromTalents("talent", 1.1f);
    boosters.AddBooster("late", 2, 500);
    EXPECT_EQ(EndDates(), (std::vector<double>{now + 300, now + 500, -1}));
    EXPECT_EQ(data.ToString(), "MultiplierBoosters: Multiplier Booster: x2, duration = 300, end date in seconds = " +
                                   std::to_string(static_cast<long long>(now + 300)) +
                                   ", Multiplier Booster: x2, duration = 500, end date in seconds = " +
                                   std::to_string(static_cast<long long>(now + 500)) +
                                   ", Multiplier Booster: x1.1 - permanent, ");
}

TEST_F(MultiplierBoostersServiceTest, RemovingAnIdRemovesEveryBoosterWithIt) {
    // The two boosters named "t" stand apart from "d" in time and kind, and one call must take out
    // both. Index 1 then lies past the end and throws.
    boosters.AddBoosterFromTalents("t", 2);
    boosters.AddBooster("d", 3, 100);
    boosters.AddBoosterFromTalents("t", 2);
    boosters.RemoveBooster("t");
    ASSERT_EQ(data.MultiplierBoostersCount(), 1u);
    EXPECT_EQ(data.GetBoosterAtIndex(0).id, "d");
    EXPECT_THROW(data.GetBoosterAtIndex(1), std::out_of_range);
}

TEST_F(MultiplierBoostersServiceTest, UseBeforeInitializeFailsClearly) {
    MeltingTimerMultiplierBoostersService fresh;
    EXPECT_THROW(fresh.AddBooster("d", 2, 1), std::logic_error);
    EXPECT_THROW(fresh.GetFullBoosterMultiplier(0), std::logic_error);
}

}  // namespace
