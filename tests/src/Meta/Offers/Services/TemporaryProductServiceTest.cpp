/*
 * Exercises the countdown service directly, with views that record the seconds they are told. The
 * tests move the world's clock by hand and call Tick to let the service notice, covering shared
 * keys, ended entries, zero durations and the conversion of an end time into whole seconds.
 */
#include "Meta/Offers/Services/TemporaryProductService.h"
#include "Meta/Offers/View/ITemporaryProductView.h"
#include "tests/src/Meta/Offers/OffersWorld.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Meta::Offers::Services::TemporaryProductService;

struct RecordingView final : Meta::Offers::View::ITemporaryProductView {
    void UpdateTimeView(int32_t left) override { shown.push_back(left); }
    std::vector<int32_t> shown;
};

TEST(TemporaryProductService, TwoViewsOfOneKeyEndOnConsecutiveFramesAndTheRestWait) {
    OffersTests::OffersWorld w;
    auto& timers = *w.timers;
    std::vector<std::string> ended;
    auto listener = timers.OnProductTimeEnd().Subscribe([&](const std::string& key) { ended.push_back(key); });
    RecordingView a, b, c;
    timers.AddTemporaryProduct(&a, "gift", 10);
    timers.AddTemporaryProduct(&a, "gift", 10);
    timers.AddTemporaryProduct(&b, "gift", 99);
    timers.AddTemporaryProduct(&c, "other", 20);
    EXPECT_EQ(timers.RegisteredCount(), 3u) << "the same view is registered once";
    EXPECT_EQ(b.shown, (std::vector<int32_t>{10})) << "the key's first end time holds";

    // "gift" ends 10 seconds after registration, so it is now half a second over for both a and b.
    w.now += 10.5;
    timers.Tick();
    EXPECT_EQ(ended, (std::vector<std::string>{"gift"}));
    // b still has only the value from its registration: the tick stopped at a, and b's end is
    // raised by the next tick.
    EXPECT_EQ(b.shown.size(), 1u) << "entries behind the ended one wait a frame";
    timers.Tick();
    EXPECT_EQ(ended, (std::vector<std::string>{"gift", "gift"}));
    timers.Tick();
    // 20 - 10.5 leaves 9.5 seconds, cut to 9.
    EXPECT_EQ(c.shown.back(), 9);
    EXPECT_EQ(timers.RegisteredCount(), 1u);
}

TEST(TemporaryProductService, ADurationOfZeroEndsAtOnceWithoutRegistering) {
    OffersTests::OffersWorld w;
    RecordingView view;
    w.timers->AddTemporaryProduct(&view, "k", 0);
    double end = 0;
    ASSERT_TRUE(w.Profile().TryGetTemporaryOfferTimeEnd("k", end));
    EXPECT_EQ(end, w.now);
    EXPECT_FALSE(w.timers->IsRegistered(&view));
    EXPECT_TRUE(view.shown.empty());
    EXPECT_FALSE(w.timers->HasTime("k"));
    // A key without a stored end time counts as having time left, so a countdown that never began
    // is not taken for one that ended.
    EXPECT_TRUE(w.timers->HasTime("never_started"));
}

TEST(TemporaryProductService, SecondsLeftIsDefinedForEveryEndTime) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    // The arguments are the end time and the current time. The difference is cut toward zero, so
    // -2.5 becomes -2; values beyond int32_t are clamped and NaN gives 0, since casting such
    // doubles directly is undefined behaviour.
    EXPECT_EQ(TemporaryProductService::SecondsLeft(100.9, 0), 100);
    EXPECT_EQ(TemporaryProductService::SecondsLeft(0, 2.5), -2);
    EXPECT_EQ(TemporaryProductService::SecondsLeft(1e300, 0), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(TemporaryProductService::SecondsLeft(-inf, 0), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(TemporaryProductService::SecondsLeft(std::nan(""), 0), 0);
}

}  // namespace
