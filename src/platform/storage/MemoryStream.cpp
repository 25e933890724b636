/*
 * Reads and writes share one position over a single growable buffer.
 */
#include "platform/storage/MemoryStream.h"

#include <algorithm>
#include <cstring>

namespace Platform {

std::size_t MemoryStream::Read(std::span<std::uint8_t> buffer) {
    ThrowIfClosed("MemoryStream");
    // SetPosition may lie beyond the end, where the unsigned subtraction below would wrap.
    if (_position >= _buffer.size()) return 0;
    std::size_t count = std::min(buffer.size(), _buffer.size() - _position);
    std::memcpy(buffer.data(), _buffer.data() + _position, count);
    _position += count;
    return count;
}

void MemoryStream::Write(std::span<const std::uint8_t> bytes) {
    ThrowIfClosed("MemoryStream");
    if (bytes.empty()) return;
    std::size_t end = _position + bytes.size();
    // With length 3, position 5 and 2 bytes, the buffer grows to 7 and bytes 3 and 4 become zero.
    if (end > _buffer.size()) _buffer.resize(end);
    std::memcpy(_buffer.data() + _position, bytes.data(), bytes.size());
    _position = end;
}

}  // namespace Platform
