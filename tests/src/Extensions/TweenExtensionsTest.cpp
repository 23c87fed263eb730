/*
 * Turns tweens into awaitables and checks how each way of ending a tween ends the wait. Playing
 * out, killing and completing all finish it successfully, while losing the linked owner cancels
 * it. The fixture's loop owns the clock, so a tween advances only when a test steps it.
 */
#include "Extensions/TweenExtensions.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Extensions::TweenExtensions;

class TweenExtensionsTest : public ::testing::Test {
protected:
    tween::Tween Fade(float seconds) {
        return loop.Tweens().Value<float>(0.f, 1.f, seconds, [this](float v) { value = v; });
    }

    Tests::FrameLoop loop;
    float value = 0.f;
};

TEST_F(TweenExtensionsTest, CompletesWhenTheTweenEndsOrIsKilled) {
    struct Case {
        const char* name;
        void (*end)(tween::Tween&);
        // Frames stepped after the end action. With 0 the awaitable must already be finished when
        // Kill or Complete returns; 31 lets the 0.5 s tween play out.
        int frames;
    };
    const Case cases[] = {
        {"plays to its end", [](tween::Tween&) {}, 31},
        {"killed before its end", [](tween::Tween& t) { t.Kill(); }, 0},
        {"completed early", [](tween::Tween& t) { t.Complete(); }, 0},
        {"killed with completion", [](tween::Tween& t) { t.Kill(true); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto t = Fade(0.5f);
        auto done = TweenExtensions::ToAwaitable(t);
        loop.Step();
        EXPECT_FALSE(done.IsCompleted());
        c.end(t);
        loop.Step(c.frames);
        EXPECT_TRUE(done.IsCompletedSuccessfully());
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenExtensionsTest, TakesOverTheCallbacksAndNeverHangs) {
    auto t = Fade(0.2f);
    int earlier = 0;
    t.OnComplete([&] { ++earlier; });
    auto done = TweenExtensions::ToAwaitable(t);
    loop.Step(20);
    EXPECT_TRUE(done.IsCompletedSuccessfully());
    EXPECT_EQ(earlier, 0) << "the earlier on-complete was replaced";

    // The tween has already ended here, so no later callback could finish this wait; the call has
    // to notice that itself.
    auto ended = TweenExtensions::ToAwaitable(t);
    EXPECT_TRUE(ended.IsCompletedSuccessfully()) << "an ended tween needs no wait";

    auto owner = std::make_shared<int>(0);
    auto linked = Fade(1.f);
    linked.SetLink(std::weak_ptr<const void>(owner));
    auto orphan = TweenExtensions::ToAwaitable(linked);
    // This was the only strong reference, so the weak link expires before the tween has been
    // stepped at all.
    owner.reset();
    loop.Step(3);
    EXPECT_TRUE(orphan.IsCanceled()) << "a tween dropped with its link ends the wait as cancelled";
}

}  // namespace
