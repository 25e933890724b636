#pragma once
// A hash map that iterates in insertion order, as the records' dictionaries do; stored documents
// list their entries in that order.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <string>
#include <string_view>
#include <type_traits>
#include <cstdint>
#include <tuple>
#include <vector>
#include <utility>

#include "platform/core/Errors.h"

namespace Platform {

/// Insertion-ordered map with O(1) lookup. Assigning to an existing key keeps its place; erasing
/// keeps the order of the rest. Iterators and references stay valid until their entry is erased.
/// Equality compares entries in order.
///
/// The entries are a list; the index is an open-addressing table of list positions (linear
/// probing, erasure by backward shift), so an entry costs one allocation, not two: records read
/// maps of thousands of entries.
template <class K, class V, class Hash = std::hash<K>, class Equal = std::equal_to<K>>
class OrderedMap {
    using List = std::list<std::pair<const K, V>>;

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using size_type = std::size_t;
    using iterator = typename List::iterator;
    using const_iterator = typename List::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> items) {
        for (const auto& item : items) insert_or_assign(item.first, item.second);
    }
    OrderedMap(const OrderedMap& other) : _items(other._items) { Reindex(); }
    // Copy then move: list assignment would assign entries in place, and their keys are const.
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) *this = OrderedMap(other);
        return *this;
    }
    // Moving a std::list keeps its nodes, so the moved index still points at them.
    OrderedMap(OrderedMap&&) = default;
    OrderedMap& operator=(OrderedMap&&) = default;

    iterator begin() { return _items.begin(); }
    iterator end() { return _items.end(); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }
    const_iterator cbegin() const { return _items.cbegin(); }
    const_iterator cend() const { return _items.cend(); }

    size_type size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    void clear() {
        _slots.clear();
        _items.clear();
    }

    iterator find(const K& key) {
        std::size_t at = Slot(key);
        return at == NoSlot ? _items.end() : _slots[at].position;
    }
    const_iterator find(const K& key) const { return const_cast<OrderedMap&>(*this).find(key); }
    bool contains(const K& key) const { return Slot(key) != NoSlot; }
    size_type count(const K& key) const { return contains(key) ? 1 : 0; }

    /// Throws KeyNotFoundException.
    V& at(const K& key) { return const_cast<V&>(std::as_const(*this).at(key)); }
    const V& at(const K& key) const {
        std::size_t at = Slot(key);
        if (at == NoSlot) throw KeyNotFoundException::ForKey(KeyText(key));
        return _slots[at].position->second;
    }
    /// Adds a default value at the end when the key is missing.
    V& operator[](const K& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        if (std::size_t at = Slot(key); at != NoSlot) return {_slots[at].position, false};
        return {Append(key, std::forward<Args>(args)...), true};
    }
    template <class Value>
    std::pair<iterator, bool> insert_or_assign(const K& key, Value&& value) {
        if (std::size_t at = Slot(key); at != NoSlot) {
            _slots[at].position->second = std::forward<Value>(value);
            return {_slots[at].position, false};
        }
        return {Append(key, std::forward<Value>(value)), true};
    }
    /// Throws DuplicateKeyException when the key is present.
    void Add(const K& key, V value) {
        if (contains(key)) throw DuplicateKeyException(KeyText(key));
        Append(key, std::move(value));
    }
    /// The value, or null when the key is missing.
    V* TryGetValue(const K& key) {
        std::size_t at = Slot(key);
        return at == NoSlot ? nullptr : &_slots[at].position->second;
    }
    const V* TryGetValue(const K& key) const { return const_cast<OrderedMap&>(*this).TryGetValue(key); }

    size_type erase(const K& key) {
        std::size_t at = Slot(key);
        if (at == NoSlot) return 0;
        _items.erase(_slots[at].position);
        Vacate(at);
        return 1;
    }
    iterator erase(const_iterator position) {
        Vacate(Slot(position->first));
        return _items.erase(position);
    }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a._items == b._items; }

private:
    static constexpr std::size_t NoSlot = static_cast<std::size_t>(-1);

    // A used slot has a tag (the key's mixed hash, never 0) and the entry's position.
    struct IndexSlot {
        std::size_t tag = 0;
        iterator position{};
    };

    static std::size_t Tag(const K& key) {
        // Integer keys hash to themselves; mixing spreads runs of them over the table.
        auto h = static_cast<std::uint64_t>(Hash{}(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h ^ (h >> 29)) | 1u;
    }
    std::size_t Home(std::size_t tag) const { return (tag >> 1) & (_slots.size() - 1); }

    std::size_t Slot(const K& key) const {
        if (_slots.empty()) return NoSlot;
        std::size_t tag = Tag(key);
        std::size_t mask = _slots.size() - 1;
        for (std::size_t i = Home(tag);; i = (i + 1) & mask) {
            const IndexSlot& slot = _slots[i];
            if (slot.tag == 0) return NoSlot;
            if (slot.tag == tag && Equal{}(slot.position->first, key)) return i;
        }
    }

    void Place(std::size_t tag, iterator position) {
        std::size_t mask = _slots.size() - 1;
        std::size_t i = Home(tag);
        while (_slots[i].tag != 0) i = (i + 1) & mask;
        _slots[i] = {tag, position};
    }

    // Keeps the table at most three quarters full.
    void MakeRoom() {
        if ((_items.size() + 1) * 4 <= _slots.size() * 3) return;
        std::vector<IndexSlot> slots(_slots.empty() ? 8 : _slots.size() * 2);
        _slots.swap(slots);
        for (const auto& slot : slots)
            if (slot.tag != 0) Place(slot.tag, slot.position);
    }

    // Backward shift: entries probed past the freed slot move up, so no search stops early.
    void Vacate(std::size_t at) {
        std::size_t mask = _slots.size() - 1;
        for (std::size_t next = (at + 1) & mask; _slots[next].tag != 0; next = (next + 1) & mask) {
            std::size_t home = Home(_slots[next].tag);
            bool movable = at <= next ? (home <= at || home > next) : (home <= at && home > next);
            if (movable) {
                _slots[at] = _slots[next];
                at = next;
            }
        }
        _slots[at] = IndexSlot{};
    }

    template <class... Args>
    iterator Append(const K& key, Args&&... args) {
        MakeRoom();
        auto it = _items.emplace(_items.end(), std::piecewise_construct, std::forward_as_tuple(key),
                                 std::forward_as_tuple(std::forward<Args>(args)...));
        Place(Tag(key), it);
        return it;
    }

    void Reindex() {
        _slots.clear();
        if (_items.empty()) return;
        std::size_t size = 8;
        while (size * 3 < _items.size() * 4) size *= 2;
        _slots.resize(size);
        for (auto it = _items.begin(); it != _items.end(); ++it) Place(Tag(it->first), it);
    }

    static std::string KeyText(const K& key) {
        if constexpr (std::is_convertible_v<const K&, std::string_view>) {
            return std::string(std::string_view(key));
        } else if constexpr (std::is_enum_v<K>) {
            return std::to_string(static_cast<std::underlying_type_t<K>>(key));
        } else if constexpr (std::is_arithmetic_v<K>) {
            return std::to_string(key);
        } else {
            return "(key)";
        }
    }

    List _items;
    std::vector<IndexSlot> _slots;
};

}  // namespace Platform
