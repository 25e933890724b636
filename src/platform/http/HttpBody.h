#pragma once
// Request bodies read piece by piece as they go out, so that a large one is never held whole.
#include <cstddef>
#include <cstdint>
#include <span>

namespace Platform::Http {

/// A request body the transfer thread reads while it sends. One request uses it at a time; the
/// owner keeps it alive until the request's task has completed.
class IHttpBodySource {
public:
    virtual ~IHttpBodySource() = default;
    /// Back to the first byte; called before each send of the request (a retry sends it whole
    /// again). An error fails that send, unsent, with its message.
    virtual void Rewind() = 0;
    /// The body's length after Rewind (sent as its Content-Length); -1 when it is not known
    /// before the end, and then it goes in chunks.
    virtual std::int64_t Size() const = 0;
    /// Up to `buffer.size()` bytes; 0 only at the end. An error ends the transfer with its message.
    virtual std::size_t Read(std::span<char> buffer) = 0;
};

}  // namespace Platform::Http
