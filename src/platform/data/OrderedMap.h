#pragma once
// A hash map that iterates in insertion order, as the records' dictionaries do; stored documents
// list their entries in that order.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <cstdint>
#include <tuple>
#include <vector>
#include <utility>

#include "platform/core/Errors.h"

namespace Platform {

namespace Detail {

/// The entry nodes of one map, carved from blocks the map's list owns: adding an entry takes a
/// node off the free list or the current block, so reading a map of thousands of entries makes
/// a few dozen allocations, not thousands. Freed nodes are reused; the blocks go when the last
/// node does. One list uses it at a time (no locking).
class NodePool {
public:
    NodePool(std::size_t size, std::size_t align) : _size(RoundUp(std::max(size, sizeof(void*)), align)), _align(align) {}
    ~NodePool() { Release(); }
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;

    bool Fits(std::size_t size, std::size_t align) const { return size <= _size && align <= _align; }

    void* Take() {
        ++_live;
        if (_free) {
            void* node = _free;
            _free = *static_cast<void**>(node);
            return node;
        }
        if (_next == _end) Grow();
        void* node = _next;
        _next += _size;
        return node;
    }
    void Give(void* node) {
        *static_cast<void**>(node) = _free;
        _free = node;
        if (--_live == 0) Release();
    }

private:
    static constexpr std::size_t FirstBlockNodes = 4;
    static constexpr std::size_t LargestBlockNodes = 512;

    static std::size_t RoundUp(std::size_t size, std::size_t align) { return (size + align - 1) / align * align; }

    // Blocks double, so a map of n entries holds about log2(n) of them; each starts with the
    // address of the block before it.
    void Grow() {
        const std::size_t header = RoundUp(sizeof(void*), _align);
        const std::size_t nodes = _blockNodes;
        auto* block = static_cast<char*>(::operator new(header + nodes * _size, std::align_val_t(_align)));
        *reinterpret_cast<char**>(block) = _blocks;
        _blocks = block;
        _next = block + header;
        _end = _next + nodes * _size;
        _blockNodes = std::min(nodes * 2, LargestBlockNodes);
    }
    void Release() {
        while (_blocks) {
            char* previous = *reinterpret_cast<char**>(_blocks);
            ::operator delete(_blocks, std::align_val_t(_align));
            _blocks = previous;
        }
        _free = nullptr;
        _next = _end = nullptr;
        _blockNodes = FirstBlockNodes;
    }

    std::size_t _size;
    std::size_t _align;
    std::size_t _live = 0;
    std::size_t _blockNodes = FirstBlockNodes;
    void* _free = nullptr;
    char* _blocks = nullptr;
    char* _next = nullptr;
    char* _end = nullptr;
};

/// The allocator of a map's entry list: single nodes from the list's own pool, made on the first
/// one. A copied list starts a pool of its own; a moved or swapped list takes its pool along.
template <class T>
class NodeAllocator {
public:
    using value_type = T;
    using propagate_on_container_copy_assignment = std::false_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using is_always_equal = std::false_type;

    NodeAllocator() = default;
    template <class U>
    NodeAllocator(const NodeAllocator<U>& other) : _pool(other._pool) {}

    NodeAllocator select_on_container_copy_construction() const { return {}; }

    T* allocate(std::size_t n) {
        if (n == 1) {
            if (!_pool) _pool = std::make_shared<NodePool>(sizeof(T), alignof(T));
            if (_pool->Fits(sizeof(T), alignof(T))) return static_cast<T*>(_pool->Take());
        }
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, std::size_t n) {
        if (n == 1 && _pool && _pool->Fits(sizeof(T), alignof(T))) return _pool->Give(p);
        std::allocator<T>().deallocate(p, n);
    }

    template <class U>
    friend bool operator==(const NodeAllocator& a, const NodeAllocator<U>& b) {
        return a._pool == b._pool;
    }

private:
    template <class U>
    friend class NodeAllocator;

    std::shared_ptr<NodePool> _pool;
};

}  // namespace Detail

/// Insertion-ordered map with O(1) lookup. Assigning to an existing key keeps its place; erasing
/// keeps the order of the rest. Iterators and references stay valid until their entry is erased.
/// Equality compares entries in order.
///
/// The entries are a list whose nodes come from the map's own pool (Detail::NodePool); the index
/// is an open-addressing table of list positions (linear probing, erasure by backward shift), so
/// an entry costs no allocation of its own: records read maps of thousands of entries.
template <class K, class V, class Hash = std::hash<K>, class Equal = std::equal_to<K>>
class OrderedMap {
    using List = std::list<std::pair<const K, V>, Detail::NodeAllocator<std::pair<const K, V>>>;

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
    /// For readers of many entries: a default value appended without looking its key up or
    /// indexing it, so no lookup and no growing index per entry. Until IndexAppended the map may
    /// hold the key twice and must not be searched or changed otherwise.
    V& AppendUnindexed(const K& key) {
        return _items.emplace(_items.end(), std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple())
            ->second;
    }
    /// Indexes every entry in one table of its final size. A key appended more than once keeps its
    /// first place with the last value, as assigning to it again would (the later entries go).
    void IndexAppended() {
        SizeIndex();
        std::size_t mask = _slots.size() - 1;
        for (auto it = _items.begin(); it != _items.end();) {
            std::size_t tag = Tag(it->first);
            std::size_t i = Home(tag);
            while (_slots[i].tag != 0 && !(_slots[i].tag == tag && Equal{}(_slots[i].position->first, it->first)))
                i = (i + 1) & mask;
            if (_slots[i].tag == 0) {
                _slots[i] = {tag, it++};
            } else {
                _slots[i].position->second = std::move(it->second);
                it = _items.erase(it);
            }
        }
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

    // An empty index with room for every entry (none for an empty map).
    void SizeIndex() {
        _slots.clear();
        if (_items.empty()) return;
        std::size_t size = 8;
        while (size * 3 < _items.size() * 4) size *= 2;
        _slots.resize(size);
    }

    void Reindex() {
        SizeIndex();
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
