#include "platform/tasks/LocalTask.h"

#include "platform/tasks/CancellationSource.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// g++ 12 destroys the members of an aggregate temporary made in a full-expression that
// holds a co_await twice, and a lambda's captures are such members. The waits hand a
// lambda with captures to destroy, written in the call, back as a LocalTask, which only
// a named local can await; every other temporary of an awaited call is destroyed once.
// Under the sanitizers a double destruction of the shared owners below fails the run.

namespace {

using tasks::FramePhase;
using tasks::LocalTask;
using tasks::Task;

template <class A>
concept AwaitableAsTemporary = requires(A awaitable) {
    std::move(awaitable).operator co_await();
};
template <class A>
concept AwaitableWhenNamed = requires(A& awaitable) {
    awaitable.operator co_await();
};

static_assert(!AwaitableAsTemporary<LocalTask<void>> && !AwaitableAsTemporary<LocalTask<int>>);
static_assert(AwaitableWhenNamed<LocalTask<void>> && AwaitableWhenNamed<const LocalTask<int>>);
static_assert(AwaitableAsTemporary<Task<void>> && AwaitableWhenNamed<Task<void>>);

// Closures of the kinds the game writes: owning captures, and ones with nothing to destroy.
using Owning = decltype([owner = std::shared_ptr<int>()] { return static_cast<bool>(owner); });
using Referring = decltype([count = static_cast<const int*>(nullptr)] { return *count > 0; });
using Function = std::function<bool()>;

template <class F>
using UntilOf = decltype(tasks::WaitUntil(std::declval<F>()));
template <class F>
using WhileOf = decltype(tasks::WaitWhile(std::declval<F>()));

static_assert(std::is_same_v<UntilOf<Owning>, LocalTask<void>> && std::is_same_v<WhileOf<Owning>, LocalTask<void>>);
static_assert(std::is_same_v<UntilOf<Function>, LocalTask<void>>, "a std::function made in the call owns its lambda");
static_assert(std::is_same_v<UntilOf<Owning&>, Task<void>> && std::is_same_v<WhileOf<const Owning&>, Task<void>>);
static_assert(std::is_same_v<UntilOf<Function&>, Task<void>>);
static_assert(std::is_same_v<UntilOf<Referring>, Task<void>> && std::is_same_v<UntilOf<bool (*)()>, Task<void>>);

// Counts its lives; not an aggregate, so the compiler treats it right.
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

Task<std::string> AwaitsACallWithTemporaries(std::shared_ptr<int> owner, tasks::CancellationSource source) {
    co_return co_await Takes(Probe(), owner, std::string(40, 'x'), source.Token());
}

Task<std::string> AwaitsATemporaryWaitOnANamedCondition(std::shared_ptr<int> owner, tasks::CancellationSource source) {
    int checks = 0;
    auto ready = [owner, &checks] { return ++checks >= 2 && *owner > 0; };
    co_await tasks::WaitUntil(ready, source.Token());
    std::function<bool()> busy = [owner, &checks] { return ++checks < 4 && *owner > 0; };
    co_await tasks::WaitWhile(busy);
    co_await tasks::Delay(0, tasks::TimeKind::Scaled, source.Token());
    co_return std::to_string(checks);
}

Task<std::string> AwaitsANamedWaitOnAnOwningCondition(std::shared_ptr<int> owner, tasks::CancellationSource source) {
    int checks = 0;
    auto wait = tasks::WaitUntil([owner, &checks] { return ++checks > 2; }, source.Token());
    co_await wait;
    Task<void> kept = tasks::WaitWhile([owner] { return *owner < 0; });
    co_await kept;
    co_return std::to_string(checks);
}

TEST(LocalTask, TemporariesOfAnAwaitedCallAndOfTheWaitsAreDestroyedOnce) {
    struct Case {
        const char* name;
        Task<std::string> (*run)(std::shared_ptr<int>, tasks::CancellationSource);
        std::string result;
    };
    const std::vector<Case> cases = {
        {"a call with temporary arguments", AwaitsACallWithTemporaries, std::string(40, 'x') + "7"},
        {"temporary waits on named conditions", AwaitsATemporaryWaitOnANamedCondition, "4"},
        {"named waits on owning conditions", AwaitsANamedWaitOnAnOwningCondition, "3"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Probe::made = Probe::gone = 0;
        tasks::Scheduler scheduler;
        auto owner = std::make_shared<int>(7);
        auto task = k.run(owner, tasks::CancellationSource());
        for (int frame = 0; frame < 6 && !task.IsCompleted(); ++frame) scheduler.Tick(FramePhase::Update, 0.02, 0.02);
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_EQ(task.GetResult(), k.result);
        EXPECT_EQ(owner.use_count(), 1) << "every copy of the owner was let go, once";
        EXPECT_EQ(Probe::made, Probe::gone);
    }
}

TEST(LocalTask, ConvertsToATaskForCallersThatKeepIt) {
    tasks::Scheduler scheduler;
    auto owner = std::make_shared<int>(1);
    bool done = false;
    Task<void> task = tasks::WaitUntil([owner, &done] { return done; });
    EXPECT_EQ(owner.use_count(), 2);
    done = true;
    scheduler.Tick(FramePhase::Update, 0, 0);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(owner.use_count(), 1) << "the finished wait let its condition go";
}

}  // namespace
