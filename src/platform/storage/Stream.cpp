/*
 * Shared helpers built on the virtual Read and Write, plus the exceptions that streams throw when
 * misused.
 */
#include "platform/storage/Stream.h"

#include "platform/core/Errors.h"

namespace Platform {

void Stream::Write(std::string_view text) {
    Write(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::vector<std::uint8_t> Stream::ReadToEnd() {
    constexpr std::size_t Chunk = 64 * 1024;
    std::vector<std::uint8_t> bytes;
    for (;;) {
        std::size_t used = bytes.size();
        bytes.resize(used + Chunk);
        std::size_t read = Read(std::span<std::uint8_t>(bytes.data() + used, Chunk));
        // A short read is not the end, only a read of 0 is. With full reads, 100,000 bytes arrive
        // as 65,536, then 34,464, then 0, which trims the last chunk away.
        bytes.resize(used + read);
        if (read == 0) return bytes;
    }
}

void Stream::ThrowIfClosed(const char* objectName) const {
    if (_closed) throw ObjectDisposedException(objectName);
}

void Stream::ThrowNotReadable() { throw NotSupportedException("Stream does not support reading."); }

void Stream::ThrowNotWritable() { throw NotSupportedException("Stream does not support writing."); }

}  // namespace Platform
