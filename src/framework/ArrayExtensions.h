#pragma once
// Filling, iterating, random picks and shuffling of arrays and lists.
#include <cstddef>
#include <functional>
#include <iterator>
#include <ranges>
#include <utility>

#include "framework/Random.h"
#include "platform/core/Errors.h"

namespace Tovik {

/// Random draws come from Tovik::Random, so a seeded run picks the same elements every time.
class ArrayExtensions {
public:
    /// Sets element i to function(i) for every index in order; returns the array.
    template <class List, class Function>
    static List& FillWith(List& array, Function&& function) {
        for (std::size_t i = 0; i < std::size(array); ++i) array[i] = function(i);
        return array;
    }

    /// Calls the action for each element in order; nothing for a null sequence or empty action.
    template <class Sequence, class Action>
    static void ForEach(const Sequence* sequence, const Action& action) {
        if (!sequence || !IsCallable(action)) return;
        for (const auto& element : *sequence) action(element);
    }
    template <class Sequence, class Action>
    static void ForEach(const Sequence& sequence, const Action& action) {
        ForEach(&sequence, action);
    }

    /// The element at a random index in [0, count). Throws InvalidOperationException for an
    /// empty list (there is nothing to pick).
    template <class List>
    static decltype(auto) GetRandom(const List& list) {
        std::size_t index = 0;
        return GetRandom(list, index);
    }
    template <class List>
    static decltype(auto) GetRandom(const List& list, std::size_t& selectedIndex) {
        if (std::size(list) == 0)
            throw Platform::InvalidOperationException("Cannot pick a random element of an empty list.");
        selectedIndex = static_cast<std::size_t>(Random::Range(0, static_cast<int>(std::size(list))));
        return list[selectedIndex];
    }

    /// A random element, or the element type's default value (without a draw) when empty.
    template <class Sequence>
    static std::ranges::range_value_t<Sequence> RandomOrDefault(const Sequence& sequence) {
        const auto count = std::ranges::distance(sequence);
        if (count == 0) return {};
        return *std::ranges::next(std::ranges::begin(sequence), Random::Range(0, static_cast<int>(count)));
    }

    /// Fisher-Yates from the end: n - 1 draws for n elements, none for fewer than two.
    template <class List>
    static void Shuffle(List& list) {
        using std::swap;
        auto n = static_cast<int>(std::size(list));
        while (n > 1) {
            const int k = Random::Range(0, n);
            --n;
            swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }

private:
    template <class Action>
    static bool IsCallable(const Action&) {
        return true;
    }
    template <class R, class... Args>
    static bool IsCallable(const std::function<R(Args...)>& action) {
        return static_cast<bool>(action);
    }
    template <class R, class... Args>
    static bool IsCallable(R (*action)(Args...)) {
        return action != nullptr;
    }
};

}  // namespace Tovik
