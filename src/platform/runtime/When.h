#pragma once
// Combinators over tasks.
#include <cstddef>
#include <vector>

#include "platform/runtime/Task.h"

namespace Platform {

/// Completes when every task has: faulted with the first faulted task's error (in list order),
/// else cancelled when one was, else with the results in order.
template <class T>
Task<std::vector<T>> WhenAll(const std::vector<Task<T>>& tasks) {
    std::vector<Task<T>> watched;
    for (auto& t : tasks) watched.push_back(t.Share());
    return [](std::vector<Task<T>> all) -> Task<std::vector<T>> {
        for (auto& t : all) {
            try {
                co_await t;
            } catch (...) {
            }
        }
        std::vector<T> results;
        bool canceled = false;
        for (auto& t : all) {
            if (t.IsFaulted()) std::rethrow_exception(t.Error());
            canceled = canceled || t.IsCanceled();
        }
        if (canceled) throw TaskCanceledException();
        for (auto& t : all) results.push_back(t.Result());
        co_return results;
    }(std::move(watched));
}

Task<void> WhenAll(const std::vector<Task<void>>& tasks);

template <class... Ts>
Task<void> WhenAll(const Task<Ts>&... tasks) {
    std::vector<Task<void>> all;
    (all.push_back([](Task<Ts> t) -> Task<void> { co_await t; }(tasks.Share())), ...);
    return WhenAll(all);
}

/// Completes with the index of the first task to finish (the first in order if several already have).
template <class T>
Task<std::size_t> WhenAny(const std::vector<Task<T>>& tasks) {
    if (tasks.empty()) throw ArgumentException("The tasks argument contains no tasks.", "tasks");
    TaskCompletionSource<std::size_t> source;
    auto result = source.GetTask();
    for (std::size_t i = 0; i < tasks.size(); ++i)
        tasks[i].OnCompleted([source, i]() mutable { source.TrySetResult(i); });
    return result;
}

}  // namespace Platform
