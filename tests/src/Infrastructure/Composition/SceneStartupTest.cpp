/*
 * Starts three tasks through SceneStartup::Run, one that throws, one that waits until cancelled
 * and one that succeeds, and checks what each leaves in the engine log and at the
 * unobserved-failure hook. Every case has its own log capture, scheduler and cancellation source,
 * and goes through the same two ticks with a cancel between them. The throwing task must log one
 * line, and no case may reach the hook.
 */
#include "Infrastructure/Composition/SceneStartup.h"
#include "platform/tasks/CancellationSource.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/UnobservedFailureHook.h"
#include "platform/tasks/Waits.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"

namespace {

using Infrastructure::Composition::SceneStartup;
using ::testing::IsEmpty;

tasks::Task<> FailAfterAFrame() {
    co_await tasks::NextFrame();
    throw std::runtime_error("global map has no planets");
}

// The loop has no exit of its own: it ends when the await throws for the cancelled token.
tasks::Task<> WaitForCancel(tasks::CancellationToken token) {
    for (;;) co_await tasks::NextFrame(token);
}

tasks::Task<> Succeed() { co_await tasks::NextFrame(); }

struct StartupCase {
    const char* name;
    std::function<tasks::Task<>(tasks::CancellationSource&)> startup;
    std::vector<std::string> lines;
};

TEST(SceneStartup, LogsAFailureWithTheScenesNameAndNothingElse) {
    const std::vector<StartupCase> cases = {
        {"failure",
         [](tasks::CancellationSource&) { return FailAfterAFrame(); },
         {"E engine: Scene \"Lobby\" start-up failed: global map has no planets"}},
        {"cancelled with its scene", [](tasks::CancellationSource& s) { return WaitForCancel(s.Token()); }, {}},
        {"success", [](tasks::CancellationSource&) { return Succeed(); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tests::LogCapture log("engine");
        std::vector<std::exception_ptr> unobserved;
        // The hook is global and captures a local vector by reference, so the previous one must be
        // back before the vector dies.
        auto previous = tasks::SetUnobservedFailureHook([&](std::exception_ptr e) { unobserved.push_back(e); });
        {
            tasks::Scheduler scheduler;
            tasks::CancellationSource source;
            SceneStartup::Run("Lobby", c.startup(source)).Forget();
            scheduler.Tick(tasks::FramePhase::Update, 0.016, 0.016);
            // Cancelled after the first tick, so the failing and succeeding tasks have already
            // ended; the second tick lets the waiting one notice.
            source.Cancel();
            scheduler.Tick(tasks::FramePhase::Update, 0.016, 0.016);
        }
        tasks::SetUnobservedFailureHook(previous);
        EXPECT_EQ(log.LevelledLines(), c.lines);
        EXPECT_THAT(unobserved, IsEmpty());
    }
}

}  // namespace
