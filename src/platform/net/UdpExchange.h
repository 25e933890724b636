#pragma once
// One request datagram and its reply, as a time query needs it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/core/TimeSpan.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Platform::Net {

class UdpExchange {
public:
    /// Blocking. Resolves `host`, uses its first IPv4 address, sends `request` to `port` and waits
    /// up to `timeout` for one reply, returned cut to `replyCapacity` bytes. The socket is closed
    /// on every path; resolution, refusal and time-out throw SocketException.
    static std::vector<std::uint8_t> Exchange(const std::string& host, std::uint16_t port,
                                              std::span<const std::uint8_t> request, std::size_t replyCapacity,
                                              TimeSpan timeout);

    /// Exchange on a worker thread; the task completes on the main thread. The token only keeps
    /// the exchange from starting (cancelled before it was called or before a worker took it up);
    /// an exchange under way always runs to its reply or its time-out.
    static Task<std::vector<std::uint8_t>> ExchangeAsync(std::string host, std::uint16_t port,
                                                         std::vector<std::uint8_t> request, std::size_t replyCapacity,
                                                         TimeSpan timeout, CancellationToken token = {});
};

}  // namespace Platform::Net
