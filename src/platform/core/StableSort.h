#pragma once
// A stable merge sort that stays well defined for comparisons treating near values as equal.
// Such comparisons are not strict weak orderings, which std::sort and std::stable_sort require;
// a merge only ever asks "is b before a?", so any answer gives a permutation of the input.
#include <cstddef>
#include <utility>
#include <vector>

namespace Platform {

namespace Detail {

template <class T, class Less>
void MergeSortRange(std::vector<T>& items, std::vector<T>& buffer, std::size_t first, std::size_t last, Less& less) {
    constexpr std::size_t insertionLimit = 16;
    if (last - first <= insertionLimit) {
        for (std::size_t i = first + 1; i < last; ++i) {
            T moving = std::move(items[i]);
            std::size_t j = i;
            for (; j > first && less(moving, items[j - 1]); --j) items[j] = std::move(items[j - 1]);
            items[j] = std::move(moving);
        }
        return;
    }
    const std::size_t middle = first + (last - first) / 2;
    MergeSortRange(items, buffer, first, middle, less);
    MergeSortRange(items, buffer, middle, last, less);
    buffer.clear();
    std::size_t left = first, right = middle;
    // Equal elements take the left run first, which keeps the sort stable.
    while (left < middle && right < last)
        buffer.push_back(std::move(less(items[right], items[left]) ? items[right++] : items[left++]));
    while (left < middle) buffer.push_back(std::move(items[left++]));
    while (right < last) buffer.push_back(std::move(items[right++]));
    for (std::size_t i = 0; i < buffer.size(); ++i) items[first + i] = std::move(buffer[i]);
}

}  // namespace Detail

/// Sorts `items` so that no element is placed after one that `less` puts after it, keeping the
/// order of elements `less` does not separate. `less(a, b)` may be any predicate (not
/// transitive, not irreflexive): the result is always a permutation of the input and the call
/// never reads outside the vector. O(n log n) calls of `less`.
template <class T, class Less>
void StableSort(std::vector<T>& items, Less less) {
    if (items.size() < 2) return;
    std::vector<T> buffer;
    buffer.reserve(items.size());
    Detail::MergeSortRange(items, buffer, 0, items.size(), less);
}

/// The same with a merge buffer the caller keeps between sorts: its contents are replaced, and once
/// its capacity holds `items.size()` elements the sort allocates nothing (a sort repeated every
/// frame keeps one buffer and stops allocating after its first call).
template <class T, class Less>
void StableSort(std::vector<T>& items, std::vector<T>& buffer, Less less) {
    if (items.size() < 2) return;
    buffer.clear();
    buffer.reserve(items.size());
    Detail::MergeSortRange(items, buffer, 0, items.size(), less);
}

}  // namespace Platform
