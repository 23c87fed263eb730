/*
 * Checks how the application gets its identity: it asks a provider that answers from another
 * thread, and takes the device id when the attempts fail. A single attempt reports its own failure
 * and message; the static request adds the retries and the fallback, so it can succeed even then.
 * The provider, the device info, the clock and the completion handler are process-wide, so tests
 * that use them hold an IdentityWorld for their whole length. Time moves with the frames, so
 * time-outs of many seconds need no real waiting.
 */
#include "packages/consent/AppIdentity/AndroidIdentity.h"
#include "packages/consent/AppIdentity/ApplicationIdentity.h"
#include "platform/core/Clock.h"
#include "platform/engine/FrameClockSource.h"
#include "platform/sdk/AppSetId/AppIdProvider.h"
#include "platform/sdk/Device/DeviceInfo.h"
#include "platform/tasks/CancellationSource.h"
#include "tests/support/FrameLoop.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace Ostrel::Application::Identity;
using sdk::AppIdProvider;

struct IdentityWorld {
    Tests::FrameLoop loop;
    IdentityWorld() {
        // The time-outs read the monotonic clock: here it moves with the frames.
        core::Clock::SetSource(std::make_shared<engine::FrameClockSource>());
        // The known fallback: a test that sees this value knows that no provider id was accepted.
        sdk::DeviceInfo::SetDeviceUniqueIdentifier("device-id-1");
        AppIdProvider::Reset();
    }
    ~IdentityWorld() {
        // The workers are joined first, so none is still answering while the shared state is
        // reset.
        AppIdProvider::JoinAll();
        AppIdProvider::Reset();
        sdk::DeviceInfo::Reset();
        // A test's handler captures its locals by reference, so it must not stay installed after
        // the test.
        ApplicationIdentity::Completed() = [](const IdentityResult&) {};
        core::Clock::SetSource(nullptr);
    }
    /// Runs the request to its end; the frames it took.
    int Run(tasks::Task<IdentityResult>& request, int limit = 3000) {
        // Each frame sees the worker's answer once it was sent: frames outrun threads here.
        return loop.StepUntil(
            [&] {
                AppIdProvider::JoinAll();
                return request.IsCompleted();
            },
            limit);
    }
};

TEST(ApplicationIdentity, RejectsBlankIdsAndIdsOfOnlyZerosAndDashes) {
    struct Case {
        const char* id;
        bool valid;
    };
    // Zeros, blanks and the dashes shown do not count as content, however they are mixed; one
    // other character is enough, as in 0000-0001.
    for (const Case& c : {Case{"", false}, Case{"   ", false}, Case{"00000000-0000-0000-0000-000000000000", false},
                          Case{"0-\u2010\u2011\u2012\u2013\u2014\u2015", false}, Case{"0 0 - 0", false},
                          Case{"0000-0001", true}, Case{"a", true}, Case{"9f1c2d3e-aaaa", true}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(AndroidIdentity::IsValid(c.id), c.valid);
    }
}

TEST(ApplicationIdentity, TheAppSetIdComesFromAnotherThreadAndIsTheIdentity) {
    IdentityWorld world;
    AppIdProvider::Script(AppIdProvider::Outcome::Id, "3f0e1a2b-real");
    std::optional<IdentityResult> completed;
    // Installed before the request starts, so that its end cannot be missed.
    ApplicationIdentity::Completed() = [&](const IdentityResult& result) { completed = result; };
    auto request = ApplicationIdentity::RequestAsync();
    world.Run(request);
    ASSERT_TRUE(request.IsCompleted());
    const IdentityResult result = request.GetResult();
    EXPECT_TRUE(result.IsSuccess());
    EXPECT_EQ(result.Result(), "3f0e1a2b-real");
    // Ends the test if the handler never ran, because the next line reads the optional.
    ASSERT_TRUE(completed);
    EXPECT_EQ(*completed, result);
}

TEST(ApplicationIdentity, WithoutAnAnswerTheDeviceIdComesAfterAboutTwentySeconds) {
    IdentityWorld world;
    AppIdProvider::Script(AppIdProvider::Outcome::Never);
    // Requests are counted as a difference, so the test does not depend on where the counter
    // stands.
    const int before = AppIdProvider::Requests();
    auto request = ApplicationIdentity::RequestAsync();
    // Counted at 60 frames a second: after 1140 frames the request is still open, and at most 120
    // more carry it past its end at about 20 seconds.
    world.loop.Step(19 * 60);
    EXPECT_FALSE(request.IsCompleted());
    world.Run(request, 2 * 60);
    ASSERT_TRUE(request.IsCompleted());
    const IdentityResult result = request.GetResult();
    EXPECT_EQ(result.Result(), "device-id-1");
    EXPECT_TRUE(result.IsSuccess());
    // The default options make one retry, so two requests share the twenty seconds.
    EXPECT_EQ(AppIdProvider::Requests() - before, 2);
}

TEST(ApplicationIdentity, AFailedAttemptCarriesItsReasonAndRetriesAsOptionsSay) {
    struct Case {
        AppIdProvider::Outcome outcome;
        const char* text;
        int retries;
        int attempts;
        const char* message;
    };
    // The retries come on top of the first attempt: 1 gives 2 attempts, 0 gives 1, and -4 counts
    // as 0. An error without text is reported as Null.
    const Case cases[] = {
        {AppIdProvider::Outcome::Id, "0000-0000", 1, 2, "[0000-0000] is invalid"},
        {AppIdProvider::Outcome::Error, "", 0, 1, "Null"},
        {AppIdProvider::Outcome::Error, "no services", -4, 1, "no services"},
        {AppIdProvider::Outcome::Never, "", 0, 1, "Timeout (00:00:01s)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // A new world per case keeps the script and the clock of one case from reaching the next.
        IdentityWorld world;
        AppIdProvider::Script(c.outcome, c.text);
        auto identity = ApplicationIdentity::Identity();
        auto attempt = identity->RequestAsync({}, std::chrono::milliseconds(1000));
        world.Run(attempt);
        ASSERT_TRUE(attempt.IsCompleted());
        const IdentityResult failed = attempt.GetResult();
        EXPECT_FALSE(failed.IsSuccess());
        EXPECT_EQ(failed.Message(), c.message);

        // Read after the single attempt above, so only the requests of the run with retries are
        // counted.
        const int before = AppIdProvider::Requests();
        auto request = ApplicationIdentity::RequestAsync(
            Options(std::chrono::milliseconds(1000), {}, std::chrono::milliseconds(100), c.retries));
        world.Run(request);
        ASSERT_TRUE(request.IsCompleted());
        EXPECT_EQ(AppIdProvider::Requests() - before, c.attempts);
        EXPECT_EQ(request.GetResult().Result(), "device-id-1");
    }
}

TEST(ApplicationIdentity, ACancelledTokenFailsEveryAttemptAtOnceAndEndsWithTheFallback) {
    IdentityWorld world;
    AppIdProvider::Script(AppIdProvider::Outcome::Never);
    tasks::CancellationSource source;
    source.Cancel();
    auto attempt = ApplicationIdentity::Identity()->RequestAsync(source.Token(), std::chrono::milliseconds(5000));
    // Five frames are far too few for the 5000 ms time-out, so finishing within them shows that
    // the token ended the attempt.
    world.Run(attempt, 5);
    ASSERT_TRUE(attempt.IsCompleted());
    EXPECT_EQ(attempt.GetResult().Message(), "Operation cancelled");
    // The same cancelled token does not make the whole request fail: its attempts end early and
    // the caller still gets the device id.
    auto request = ApplicationIdentity::RequestAsync(
        Options(std::chrono::milliseconds(5000), source.Token(), std::chrono::milliseconds(0), 1));
    world.Run(request, 10);
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_EQ(request.GetResult().Result(), "device-id-1");
}

TEST(ApplicationIdentity, ANewRequestEndsTheOneInFlight) {
    IdentityWorld world;
    AppIdProvider::Script(AppIdProvider::Outcome::Never);
    auto identity = ApplicationIdentity::Identity();
    auto first = identity->RequestAsync({}, std::chrono::milliseconds(5000));
    world.loop.Step(2);
    auto second = identity->RequestAsync({}, std::chrono::milliseconds(5000));
    // Only a few frames are allowed, so the end of the first request comes from the second one and
    // not from its own time-out.
    world.Run(first, 5);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(first.GetResult().Message(), "Operation cancelled");
    EXPECT_FALSE(second.IsCompleted());
}

}  // namespace
