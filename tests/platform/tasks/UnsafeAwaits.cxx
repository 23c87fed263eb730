// Read by scripts/check-awaits.sh --expect, never compiled into a program: each line
// marked unsafe holds a temporary that g++ 12 destroys twice (seen under AddressSanitizer),
// every other awaiting line is one it handles right and the check must let through.
#include <functional>
#include <memory>
#include <string>

#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/Task.h"

namespace {

using tasks::Task;

// An aggregate with an owning member, the kind of temporary that must not share a full-expression
// with an await.
struct Pair {
    std::shared_ptr<int> first;
    int second = 0;
};
// Owns the same kind of pointer as Pair, but its constructor makes it no aggregate, so a temporary
// of it may stand in an awaited call.
struct Counted {
    explicit Counted(std::shared_ptr<int> owner) : owner(std::move(owner)) {}
    std::shared_ptr<int> owner;
};
// An aggregate too, but with nothing to release when destroyed.
struct Plain {
    int value = 0;
};

tasks::CompletionSource<void> gate;

Task<int> Value(int value) {
    co_await gate.Task();
    co_return value;
}
Task<int> Shared(std::shared_ptr<int> owner) { co_return co_await Value(*owner); }
Task<int> Text(std::string text) { co_return co_await Value(static_cast<int>(text.size())); }
Task<int> Call(std::function<int()> call) { co_return co_await Value(call()); }
Task<int> Takes(Pair pair) { co_return co_await Value(pair.second); }
Task<int> TakesCounted(Counted counted) { co_return co_await Value(*counted.owner); }
Task<int> TakesPlain(Plain plain) { co_return co_await Value(plain.value); }
template <class F>
Task<int> Any(F call) {
    co_return co_await Value(call());
}
int Size(const Pair& pair) { return pair.second; }

Task<int> Unsafe(std::shared_ptr<int> owner, bool stacked) {
    int sum = co_await Call([owner] { return *owner; });                                           // unsafe
    // Forty characters exceed the string's inline buffer in libstdc++, so the capture owns heap
    // memory.
    sum += co_await Any([text = std::string(40, 'x')] { return static_cast<int>(text.size()); });  // unsafe
    sum += co_await Takes(Pair{owner, 1});                                                         // unsafe
    sum += co_await Takes({owner, 2});                                                             // unsafe
    // Size is done with the Pair before the await begins, but a temporary lives to the end of its
    // full-expression and so spans the suspension.
    sum += co_await Value(Size(Pair{owner, 3}));                                                   // unsafe
    // The Pair is not even part of the awaited call; sharing the full-expression is enough.
    sum += Size(Pair{owner, 4}) + co_await Value(4);                                               // unsafe
    // Neither a task nor a string is an aggregate; here and on the next line it is the conditional
    // operator choosing between class temporaries that makes the difference. The same string
    // passed without it is fine in Safe.
    sum += co_await (stacked ? Value(5) : Shared(owner));                                          // unsafe
    sum += co_await Text(stacked ? std::string(40, 'a') : std::string(41, 'b'));                   // unsafe
    // Spelling out the std::function does not help, as the closure it is made from is still a
    // temporary of this expression.
    co_return sum + co_await Call(std::function<int()>([owner] { return *owner; }));               // unsafe
}

Task<int> Safe(std::shared_ptr<int> owner, bool stacked) {
    // Naming the closure takes it out of the awaiting expression, which then only makes a
    // std::function from it.
    auto read = [owner] { return *owner; };
    int sum = co_await Call(read);
    sum += co_await Shared(owner);
    sum += co_await Text(std::string(40, 'x'));
    sum += co_await TakesCounted(Counted{owner});
    sum += co_await TakesPlain(Plain{6});
    // Captures by reference leave the closure nothing to destroy.
    sum += co_await Any([&sum] { return sum; });
    sum += co_await Any([] { return 7; });
    Pair pair{owner, 8};
    sum += co_await Takes(pair);
    // The same choice as in Unsafe, but made in a statement without an await, so that the await
    // sees only a named task.
    Task<int> chosen = stacked ? Value(9) : Shared(owner);
    sum += co_await chosen;
    // The conditional yields a plain int here, even though one arm makes a shared_ptr on the way.
    sum += co_await Value(stacked ? *std::shared_ptr<int>(owner) : 10);
    if (stacked)
        sum += co_await Value(11);
    else
        sum += co_await Shared(owner);
    // These awaits stand in operands that are skipped when the left side already decides the
    // result.
    const bool both = stacked && co_await Shared(owner) > 0;
    const bool either = !stacked || co_await Text(std::string(40, 'y')) > 0;
    // The check reads a lambda's body as a function of its own.
    sum += co_await Call([&sum] { return Size(Pair{nullptr, sum}); });
    co_return sum + both + either;
}

}  // namespace
