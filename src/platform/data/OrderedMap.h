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
#include <unordered_map>
#include <utility>

#include "platform/core/Errors.h"

namespace Platform {

/// Insertion-ordered map with O(1) lookup. Assigning to an existing key keeps its place; erasing
/// keeps the order of the rest. Iterators and references stay valid until their entry is erased.
/// Equality compares entries in order.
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
        _index.clear();
        _items.clear();
    }

    iterator find(const K& key) {
        auto it = _index.find(key);
        return it == _index.end() ? _items.end() : it->second;
    }
    const_iterator find(const K& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? _items.cend() : const_iterator(it->second);
    }
    bool contains(const K& key) const { return _index.contains(key); }
    size_type count(const K& key) const { return _index.count(key); }

    /// Throws KeyNotFoundException.
    V& at(const K& key) { return const_cast<V&>(std::as_const(*this).at(key)); }
    const V& at(const K& key) const {
        auto it = _index.find(key);
        if (it == _index.end()) throw KeyNotFoundException::ForKey(KeyText(key));
        return it->second->second;
    }
    /// Adds a default value at the end when the key is missing.
    V& operator[](const K& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        if (auto it = _index.find(key); it != _index.end()) return {it->second, false};
        return {Append(key, V(std::forward<Args>(args)...)), true};
    }
    template <class Value>
    std::pair<iterator, bool> insert_or_assign(const K& key, Value&& value) {
        if (auto it = _index.find(key); it != _index.end()) {
            it->second->second = std::forward<Value>(value);
            return {it->second, false};
        }
        return {Append(key, V(std::forward<Value>(value))), true};
    }
    /// Throws DuplicateKeyException when the key is present.
    void Add(const K& key, V value) {
        if (contains(key)) throw DuplicateKeyException(KeyText(key));
        Append(key, std::move(value));
    }
    /// The value, or null when the key is missing.
    V* TryGetValue(const K& key) {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &it->second->second;
    }
    const V* TryGetValue(const K& key) const { return const_cast<OrderedMap&>(*this).TryGetValue(key); }

    size_type erase(const K& key) {
        auto it = _index.find(key);
        if (it == _index.end()) return 0;
        _items.erase(it->second);
        _index.erase(it);
        return 1;
    }
    iterator erase(const_iterator position) {
        _index.erase(position->first);
        return _items.erase(position);
    }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a._items == b._items; }

private:
    iterator Append(const K& key, V value) {
        auto it = _items.emplace(_items.end(), key, std::move(value));
        try {
            _index.emplace(key, it);
        } catch (...) {
            _items.erase(it);
            throw;
        }
        return it;
    }

    void Reindex() {
        _index.clear();
        for (auto it = _items.begin(); it != _items.end(); ++it) _index.emplace(it->first, it);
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
    std::unordered_map<K, iterator, Hash, Equal> _index;
};

}  // namespace Platform
