#pragma once
// A sequence of bytes read or written in order: files, memory buffers and compressing wrappers.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// Base of every stream. Main thread (one user at a time); not copyable.
///
/// Close finishes the stream: wrappers write what they hold and close what they wrap, file
/// writers flush. Its errors are thrown, so a writer must be closed explicitly before the written
/// bytes count; a stream destroyed unclosed is released without finishing (an abandoned write).
/// Closing twice does nothing; reading or writing after Close throws ObjectDisposedException.
class Stream {
public:
    Stream() = default;
    virtual ~Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    virtual bool CanRead() const = 0;
    virtual bool CanWrite() const = 0;
    /// Up to `buffer.size()` bytes; 0 only at the end. NotSupportedException on a writer.
    virtual std::size_t Read(std::span<std::uint8_t> buffer) = 0;
    /// All of `bytes`. NotSupportedException on a reader.
    virtual void Write(std::span<const std::uint8_t> bytes) = 0;
    virtual void Close() = 0;
    bool IsClosed() const { return _closed; }

    void Write(std::string_view text);
    /// Everything from the current position to the end.
    std::vector<std::uint8_t> ReadToEnd();

protected:
    /// Throws ObjectDisposedException (named `objectName`) once closed.
    void ThrowIfClosed(const char* objectName) const;
    [[noreturn]] static void ThrowNotReadable();
    [[noreturn]] static void ThrowNotWritable();

    bool _closed = false;
};

}  // namespace Platform
