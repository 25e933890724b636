#pragma once
// A list of plain values whose first N live inside the list itself: records that hold thousands
// of short lists (a placed item's cells) read them with no allocation each. Longer lists move to
// the heap whole. Stored as an array, like std::vector (ValueCodec.h).
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <vector>

namespace Platform {

template <class T, std::size_t N>
class InlineVector {
    static_assert(std::is_trivially_copyable_v<T> && N > 0, "InlineVector holds plain values");

public:
    using value_type = T;
    using size_type = std::size_t;
    using iterator = T*;
    using const_iterator = const T*;

    InlineVector() = default;
    InlineVector(size_type count, const T& value) { resize(count, value); }
    InlineVector(std::initializer_list<T> items) { assign(items.begin(), items.end()); }
    InlineVector(const InlineVector&) = default;
    InlineVector& operator=(const InlineVector&) = default;
    // A moved-from list is empty, not one whose size points at moved heap items.
    InlineVector(InlineVector&& other) noexcept : _size(other._size), _inline(other._inline), _heap(std::move(other._heap)) {
        other._size = 0;
        other._heap.clear();
    }
    InlineVector& operator=(InlineVector&& other) noexcept {
        if (this != &other) {
            _size = other._size;
            _inline = other._inline;
            _heap = std::move(other._heap);
            other._size = 0;
            other._heap.clear();
        }
        return *this;
    }

    size_type size() const { return _size; }
    bool empty() const { return _size == 0; }
    T* data() { return OnHeap() ? _heap.data() : _inline.items; }
    const T* data() const { return OnHeap() ? _heap.data() : _inline.items; }
    iterator begin() { return data(); }
    iterator end() { return data() + _size; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + _size; }
    T& operator[](size_type i) { return data()[i]; }
    const T& operator[](size_type i) const { return data()[i]; }

    void clear() {
        _size = 0;
        _heap.clear();
    }
    /// Grows with `value` or drops the items past `count`.
    void resize(size_type count, const T& value = T{}) {
        if (count <= N) {
            if (OnHeap()) std::copy_n(_heap.data(), count, _inline.items);
            std::fill(_inline.items + std::min(_size, count), _inline.items + count, value);
            _heap.clear();
        } else {
            if (!OnHeap()) _heap.assign(_inline.items, _inline.items + _size);
            _heap.resize(count, value);
        }
        _size = count;
    }
    template <class It>
    void assign(It first, It last) {
        const auto count = static_cast<size_type>(std::distance(first, last));
        if (count <= N) {
            std::copy(first, last, _inline.items);
            _heap.clear();
        } else {
            _heap.assign(first, last);
        }
        _size = count;
    }
    void push_back(const T& value) {
        if (_size < N) {
            _inline.items[_size++] = value;
            return;
        }
        if (_size == N) _heap.assign(_inline.items, _inline.items + N);
        _heap.push_back(value);
        ++_size;
    }

    friend bool operator==(const InlineVector& a, const InlineVector& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    bool OnHeap() const { return _size > N; }

    // Wrapped so that copying the list copies the items as one value.
    struct Items {
        T items[N] = {};
    };

    size_type _size = 0;
    Items _inline;
    std::vector<T> _heap;  // every item, while there are more than N
};

}  // namespace Platform
