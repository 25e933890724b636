#pragma once
// A set that keeps the order in which its values were added, as the save's id sets do; stored
// as a JSON array in that order.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/data/ValueCodec.h"

namespace Game {

/// Insertion-ordered set with O(1) lookup; removing keeps the order of the rest. Main thread.
template <class T, class Hash = std::hash<T>>
class OrderedSet {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> values) {
        for (const auto& value : values) Add(value);
    }

    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }
    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }

    bool Contains(const T& value) const { return _index.contains(value); }
    /// False when the value was there already.
    bool Add(const T& value) {
        if (!_index.insert(value).second) return false;
        _items.push_back(value);
        return true;
    }
    /// False when the value was not there.
    bool Remove(const T& value) {
        if (_index.erase(value) == 0) return false;
        _items.erase(std::find(_items.begin(), _items.end(), value));
        return true;
    }
    void clear() {
        _items.clear();
        _index.clear();
    }
    const std::vector<T>& Items() const { return _items; }

    friend bool operator==(const OrderedSet& a, const OrderedSet& b) { return a._items == b._items; }

private:
    std::vector<T> _items;
    std::unordered_set<T, Hash> _index;
};

}  // namespace Game

namespace Platform {

/// An array; a repeated value in a document is read once.
template <class T, class H>
struct ValueCodec<Game::OrderedSet<T, H>> : ReplacingMerge<Game::OrderedSet<T, H>> {
    using Set = Game::OrderedSet<T, H>;
    static void Write(const Set& set, ValueWriter& writer) { ValueCodec<std::vector<T>>::Write(set.Items(), writer); }
    static void Read(ValueReader& reader, Set& set, ReadContext& ctx) {
        std::vector<T> items;
        ValueCodec<std::vector<T>>::Read(reader, items, ctx);
        Set values;
        for (auto& item : items) values.Add(item);
        set = std::move(values);
    }
};

}  // namespace Platform
