/*
 * Makes one request and reply over a connected socket that lives only for the call. The
 * asynchronous form runs the blocking one on a worker, so both go through the same steps and fail
 * in the same ways.
 */
#include "platform/net/UdpExchange.h"

#include "platform/net/Dns.h"
#include "platform/net/UdpSocket.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/WorkerPool.h"

namespace Platform::Net {

std::vector<std::uint8_t> UdpExchange::Exchange(const std::string& host, std::uint16_t port,
                                                std::span<const std::uint8_t> request, std::size_t replyCapacity,
                                                TimeSpan timeout) {
    // The answer takes real time: the fast run's frames keep it meanwhile.
    const FrameLoop::RealTimeHold realTime;
    auto address = Dns::GetHostAddresses(host).front();
    UdpSocket socket;
    socket.Connect(address, port);
    // Has to come before Receive, since a lost datagram would otherwise block the thread forever.
    socket.SetReceiveTimeout(timeout);
    socket.Send(request);
    std::vector<std::uint8_t> reply(replyCapacity);
    // Receive fills only storage that already exists, so the buffer starts at full capacity and
    // shrinks afterwards: capacity 64 and a 48-byte reply leave 48 bytes.
    reply.resize(socket.Receive(reply));
    return reply;
}

Task<std::vector<std::uint8_t>> UdpExchange::ExchangeAsync(std::string host, std::uint16_t port,
                                                           std::vector<std::uint8_t> request,
                                                           std::size_t replyCapacity, TimeSpan timeout,
                                                           CancellationToken token) {
    if (token.IsCancellationRequested()) return Task<std::vector<std::uint8_t>>::FromCanceled();
    // The closure owns host and request, so nothing it uses depends on the caller's variables when
    // a worker runs it later.
    return RunOnWorker([host = std::move(host), port, request = std::move(request), replyCapacity, timeout, token] {
        token.ThrowIfCancellationRequested();
        return Exchange(host, port, request, replyCapacity, timeout);
    });
}

}  // namespace Platform::Net
