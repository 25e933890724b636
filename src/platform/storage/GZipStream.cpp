/*
 * Holds the whole plain payload in memory, so inflation happens once, on the first Read, and
 * compression once, on Close.
 */
#include "platform/storage/GZipStream.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Errors.h"
#include "platform/data/Gzip.h"

namespace Platform {

GZipStream::GZipStream(std::unique_ptr<Stream> stream, Mode mode, std::size_t maxOutput)
    : _stream(std::move(stream)), _mode(mode), _maxOutput(maxOutput) {
    if (!_stream) throw ArgumentNullException("stream");
}

std::size_t GZipStream::Read(std::span<std::uint8_t> buffer) {
    ThrowIfClosed("GZipStream");
    if (!CanRead()) ThrowNotReadable();
    if (!_inflated) {
        _bytes = Gzip::Decompress(_stream->ReadToEnd(), _maxOutput);
        _inflated = true;
    }
    // _position never passes the size, so the subtraction cannot wrap; at the end the count is 0,
    // which signals end of stream.
    std::size_t count = std::min(buffer.size(), _bytes.size() - _position);
    if (count > 0) std::memcpy(buffer.data(), _bytes.data() + _position, count);
    _position += count;
    return count;
}

void GZipStream::Write(std::span<const std::uint8_t> bytes) {
    ThrowIfClosed("GZipStream");
    if (!CanWrite()) ThrowNotWritable();
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

void GZipStream::Close() {
    if (_closed) return;
    _closed = true;
    // The wrapped stream receives nothing before this, so a compressing stream destroyed without
    // Close leaves no output.
    if (_mode == Mode::Compress) _stream->Write(Gzip::Compress(_bytes));
    _bytes = {};
    _stream->Close();
}

}  // namespace Platform
