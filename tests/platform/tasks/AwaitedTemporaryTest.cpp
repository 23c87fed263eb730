#include "platform/tasks/CancellationSource.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The temporaries that an awaiting statement may hold: g++ 12 destroys each of these once
// (an aggregate or lambda with something to destroy made there, or a ?: of a class, it
// destroys twice: scripts/check-awaits.sh rejects those, see UnsafeAwaits.cxx). Under the
// sanitizers a second destruction of the shared owners below fails the run.

namespace {

using tasks::FramePhase;
using tasks::Task;

// Counts its lives; has a constructor, so it is no aggregate.
struct Probe {
    static inline int made = 0;
    static inline int gone = 0;
    Probe() { ++made; }
    Probe(const Probe&) { ++made; }
    ~Probe() { ++gone; }
};

Task<std::string> Takes(Probe, std::shared_ptr<int> owner, std::string text, tasks::CancellationToken token) {
    co_await tasks::NextFrame(token);
    co_return text + std::to_string(*owner);
}

Task<int> Next(std::shared_ptr<int> owner) {
    co_await tasks::NextFrame();
    co_return *owner;
}

Task<std::string> AwaitsACallWithTemporaries(std::shared_ptr<int> owner, tasks::CancellationSource source) {
    co_return co_await Takes(Probe(), owner, std::string(40, 'x'), source.Token());
}

Task<std::string> AwaitsWaitsOnConditions(std::shared_ptr<int> owner, tasks::CancellationSource source) {
    int checks = 0;
    auto ready = [owner, &checks] { return ++checks >= 2 && *owner > 0; };
    co_await tasks::WaitUntil(ready, source.Token());
    std::function<bool()> busy = [owner, &checks] { return ++checks < 4 && *owner > 0; };
    co_await tasks::WaitWhile(busy);
    // Nothing to destroy in this one, so it may be written in the call.
    co_await tasks::WaitUntil([&checks] { return ++checks > 5; }, source.Token());
    co_await tasks::Delay(0, tasks::TimeKind::Scaled, source.Token());
    co_return std::to_string(checks);
}

Task<std::string> AwaitsTasksChosenByConditions(std::shared_ptr<int> owner, tasks::CancellationSource source) {
    int sum = 0;
    for (bool first : {true, false}) {
        if (first)
            sum += co_await Next(owner);
        else
            sum += co_await Next(std::make_shared<int>(1));
        Task<int> chosen = first ? Next(owner) : Next(std::make_shared<int>(2));
        sum += co_await chosen;
    }
    co_return std::to_string(sum);
}

Task<std::string> AwaitsInsideOperators(std::shared_ptr<int> owner, tasks::CancellationSource source) {
    const bool both = *owner > 0 && co_await Next(owner) == 7;
    const bool either = *owner < 0 || co_await Takes(Probe(), owner, "", source.Token()) == "7";
    const int sum = co_await Next(owner) + co_await Next(std::shared_ptr<int>(owner));
    co_return std::to_string(both + either + sum);
}

TEST(AwaitedTemporary, EveryTemporaryOfAnAwaitingStatementIsDestroyedOnce) {
    struct Case {
        const char* name;
        Task<std::string> (*run)(std::shared_ptr<int>, tasks::CancellationSource);
        std::string result;
    };
    const std::vector<Case> cases = {
        {"a call with temporary arguments", AwaitsACallWithTemporaries, std::string(40, 'x') + "7"},
        {"waits on conditions", AwaitsWaitsOnConditions, "6"},
        {"tasks chosen by conditions", AwaitsTasksChosenByConditions, "17"},
        {"awaits inside operators", AwaitsInsideOperators, "16"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Probe::made = Probe::gone = 0;
        tasks::Scheduler scheduler;
        auto owner = std::make_shared<int>(7);
        auto task = k.run(owner, tasks::CancellationSource());
        for (int frame = 0; frame < 10 && !task.IsCompleted(); ++frame) scheduler.Tick(FramePhase::Update, 0.02, 0.02);
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_EQ(task.GetResult(), k.result);
        EXPECT_EQ(owner.use_count(), 1) << "every copy of the owner was let go, once";
        EXPECT_EQ(Probe::made, Probe::gone);
    }
}

}  // namespace
