#pragma once

#include <type_traits>
#include <utility>

#include "platform/tasks/Task.h"

namespace tasks {

/// A task that is awaited only from a named local: `co_await` of it as a temporary does
/// not compile. g++ 12 runs the destructors of the members of an aggregate temporary
/// twice when that temporary is made in a full-expression holding a `co_await`, and a
/// lambda's captures are such members: `co_await WaitUntil([owner] { ... })` releases
/// `owner` twice. A function that is handed such a temporary returns a LocalTask, so
/// the temporary is gone before the `co_await` runs:
///     auto wait = tasks::WaitUntil([owner] { ... });
///     co_await wait;
/// It converts to a Task<T> for callers that return or keep it (not to await it as a
/// temporary after all: the temporary lambda would be back in the co_await expression).
template <class T = void>
class [[nodiscard]] LocalTask : public Task<T> {
public:
    explicit LocalTask(Task<T> task) : Task<T>(std::move(task)) {}

    typename Task<T>::Awaiter operator co_await() const& { return Task<T>::operator co_await(); }
    // Awaiting it as a temporary: name it first (see above).
    void operator co_await() const&& = delete;
};

/// A callable handed over as a temporary with something to destroy: see LocalTask.
template <class F>
inline constexpr bool IsOwningTemporary =
    !std::is_lvalue_reference_v<F> && !std::is_trivially_destructible_v<std::remove_cvref_t<F>>;

/// What a function taking the callable `F` returns: a LocalTask when `F` is an owning
/// temporary, else a Task.
template <class F, class T = void>
using TaskFor = std::conditional_t<IsOwningTemporary<F>, LocalTask<T>, Task<T>>;

}  // namespace tasks
