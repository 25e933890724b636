#pragma once
// Gzip compression as a stream wrapper.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/storage/Stream.h"

namespace Platform {

/// Owns the stream it wraps and closes it on Close. Compress: bytes written are compressed into
/// the wrapped stream on Close (whole records are small enough to hold). Decompress: the wrapped
/// stream is read and inflated on the first Read; corrupt data, or more than `maxOutput` bytes
/// once inflated, throws InvalidDataException, so a hostile file cannot exhaust memory.
class GZipStream final : public Stream {
public:
    enum class Mode { Compress, Decompress };
    static constexpr std::size_t DefaultMaxOutput = std::size_t(256) << 20;

    /// ArgumentNullException("stream") for a null stream.
    GZipStream(std::unique_ptr<Stream> stream, Mode mode, std::size_t maxOutput = DefaultMaxOutput);

    bool CanRead() const override { return _mode == Mode::Decompress; }
    bool CanWrite() const override { return _mode == Mode::Compress; }
    std::size_t Read(std::span<std::uint8_t> buffer) override;
    void Write(std::span<const std::uint8_t> bytes) override;
    using Stream::Write;
    void Close() override;

private:
    std::unique_ptr<Stream> _stream;
    Mode _mode;
    std::size_t _maxOutput;
    std::vector<std::uint8_t> _bytes;  // plain bytes: written so far, or inflated for reading
    std::size_t _position = 0;
    bool _inflated = false;
};

}  // namespace Platform
