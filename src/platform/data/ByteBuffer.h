#pragma once
// A growable byte buffer for the writers of the stored forms: appends without per-byte checks,
// doubling its room when it runs out.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

class ByteBuffer {
public:
    explicit ByteBuffer(std::size_t capacity = 4096) { Reserve(capacity); }

    std::size_t Size() const { return _size; }
    char* Data() { return _data.get(); }
    /// Room for `count` more bytes, returned for the caller to fill.
    char* Extend(std::size_t count) {
        if (_capacity - _size < count) Grow(count);
        char* at = _data.get() + _size;
        _size += count;
        return at;
    }
    void Append(const void* bytes, std::size_t count) {
        if (count > 0) std::memcpy(Extend(count), bytes, count);
    }
    void Push(char c) {
        if (_size == _capacity) Grow(1);
        _data[_size++] = c;
    }
    /// Gives back bytes taken by Extend but not used.
    void Shrink(std::size_t count) { _size -= count; }
    void Patch(std::size_t at, const void* bytes, std::size_t count) { std::memcpy(_data.get() + at, bytes, count); }

    std::vector<std::uint8_t> TakeBytes() const {
        const auto* begin = reinterpret_cast<const std::uint8_t*>(_data.get());
        return std::vector<std::uint8_t>(begin, begin + _size);
    }
    std::string TakeText() const { return std::string(_data.get(), _size); }

private:
    void Reserve(std::size_t capacity) {
        auto bigger = std::make_unique_for_overwrite<char[]>(capacity);
        if (_size > 0) std::memcpy(bigger.get(), _data.get(), _size);
        _data = std::move(bigger);
        _capacity = capacity;
    }
    void Grow(std::size_t count) {
        std::size_t capacity = _capacity * 2;
        if (capacity - _size < count) capacity = _size + count;
        Reserve(capacity);
    }

    std::unique_ptr<char[]> _data;
    std::size_t _size = 0;
    std::size_t _capacity = 0;
};

}  // namespace Platform
