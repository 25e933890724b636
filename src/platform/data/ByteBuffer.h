#pragma once
// The growable output of the writers of the stored forms: appends without per-byte checks into
// the very string or byte vector handed to the caller at the end, so the document is never copied.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

/// `Storage` is std::string or std::vector<std::uint8_t>.
template <class Storage>
class ByteBuffer {
public:
    /// Room for `capacity` bytes up front: a writer told the size of the last document of its kind
    /// grows no more.
    explicit ByteBuffer(std::size_t capacity) { _bytes.resize(capacity < 256 ? 256 : capacity); }

    std::size_t Size() const { return _size; }
    char* Data() { return reinterpret_cast<char*>(_bytes.data()); }
    /// Room for `count` more bytes, returned for the caller to fill.
    char* Extend(std::size_t count) {
        if (_bytes.size() - _size < count) Grow(count);
        char* at = Data() + _size;
        _size += count;
        return at;
    }
    void Append(const void* bytes, std::size_t count) {
        if (count > 0) std::memcpy(Extend(count), bytes, count);
    }
    void Push(char c) {
        if (_size == _bytes.size()) Grow(1);
        Data()[_size++] = c;
    }
    /// Gives back bytes taken by Extend but not used.
    void Shrink(std::size_t count) { _size -= count; }
    void Patch(std::size_t at, const void* bytes, std::size_t count) { std::memcpy(Data() + at, bytes, count); }

    Storage Take() {
        _bytes.resize(_size);
        _size = 0;
        return std::move(_bytes);
    }

private:
    void Grow(std::size_t count) {
        std::size_t size = _bytes.size() * 2;
        if (size - _size < count) size = _size + count;
        _bytes.resize(size);
    }

    Storage _bytes;
    std::size_t _size = 0;
};

}  // namespace Platform
