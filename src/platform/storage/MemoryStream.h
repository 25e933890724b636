#pragma once
// A stream over a growable byte buffer in memory.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/storage/Stream.h"

namespace Platform {

/// Readable and writable; writes at the position overwrite, then extend. The buffer stays
/// reachable (Buffer) after Close.
class MemoryStream final : public Stream {
public:
    explicit MemoryStream(std::size_t capacity = 0) { _buffer.reserve(capacity); }
    explicit MemoryStream(std::vector<std::uint8_t> bytes) : _buffer(std::move(bytes)) {}

    bool CanRead() const override { return !_closed; }
    bool CanWrite() const override { return !_closed; }
    std::size_t Read(std::span<std::uint8_t> buffer) override;
    void Write(std::span<const std::uint8_t> bytes) override;
    using Stream::Write;
    void Close() override { _closed = true; }

    std::size_t Position() const { return _position; }
    /// Beyond the end is allowed: the next write fills the gap with zeros.
    void SetPosition(std::size_t position) { _position = position; }
    std::size_t Length() const { return _buffer.size(); }
    const std::vector<std::uint8_t>& Buffer() const { return _buffer; }

private:
    std::vector<std::uint8_t> _buffer;
    std::size_t _position = 0;
};

}  // namespace Platform
