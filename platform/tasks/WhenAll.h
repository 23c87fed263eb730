#pragma once

#include <exception>
#include <utility>
#include <vector>

#include "platform/tasks/OperationCanceled.h"
#include "platform/tasks/Task.h"

namespace tasks {

namespace detail {

// Keeps the first failure, preferring a real failure over a cancellation.
struct FirstFailure {
    std::exception_ptr failure;
    bool canceled = false;

    void Add(std::exception_ptr e) {
        bool isCancel = false;
        try {
            std::rethrow_exception(e);
        } catch (const OperationCanceled&) {
            isCancel = true;
        } catch (...) {}
        if (!failure || (canceled && !isCancel)) {
            failure = std::move(e);
            canceled = isCancel;
        }
    }
    void RethrowIfAny() const {
        if (failure) std::rethrow_exception(failure);
    }
};

template <class T>
Task<void> Discard(Task<T> task) {
    co_await task;
}

}  // namespace detail

/// Completes when every task has completed (each one is awaited, so none of their
/// failures is reported as unobserved). Then fails with the first failure in task order,
/// a real failure winning over a cancellation; otherwise yields the results in order.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    detail::FirstFailure first;
    std::vector<T> results;
    results.reserve(tasks.size());
    for (auto& task : tasks) {
        try {
            results.push_back(co_await task);
        } catch (...) {
            first.Add(std::current_exception());
        }
    }
    first.RethrowIfAny();
    co_return results;
}

inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
    detail::FirstFailure first;
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            first.Add(std::current_exception());
        }
    }
    first.RethrowIfAny();
}

/// WhenAll of tasks of any result types; the results are dropped.
template <class... Ts>
requires(sizeof...(Ts) > 0) Task<void> WhenAll(Task<Ts>... tasks) {
    std::vector<Task<void>> all;
    all.reserve(sizeof...(Ts));
    (all.push_back(detail::Discard(std::move(tasks))), ...);
    return WhenAll(std::move(all));
}

}  // namespace tasks
