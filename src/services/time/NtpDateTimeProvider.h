#pragma once
// Time provider that asks an SNTP server over UDP.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/core/TimeSpan.h"
#include "services/time/IDateTimeProvider.h"

namespace Wendax::Timing {

/// Deployment settings of the SNTP providers: the public servers' host names, the port asked
/// and how long a reply is awaited. Read when a provider is created.
struct NtpSettings {
    std::string GoogleNtpServer = "time.google.com";
    std::string CloudflareNtpServer = "time.cloudflare.com";
    std::string MicrosoftNtpServer = "time.windows.com";
    std::string AppleNtpServer = "time.apple.com";
    std::uint16_t Port = 123;
    Platform::TimeSpan ReceiveTimeout = Platform::TimeSpan::FromMilliseconds(3000);
};

/// The exchange blocks a worker thread for up to the name lookup plus the receive time-out; the
/// result comes back to the main thread.
class NtpDateTimeProvider : public IDateTimeProvider {
public:
    static constexpr std::size_t PacketSize = 48;

    static const std::string& GoogleNtpServer();
    static const std::string& CloudflareNtpServer();
    static const std::string& MicrosoftNtpServer();
    static const std::string& AppleNtpServer();
    static const NtpSettings& Settings();
    static void SetSettings(NtpSettings settings);

    /// Throws ArgumentNullException("server") for an empty host name. Port and time-out come
    /// from the settings.
    explicit NtpDateTimeProvider(std::string server);
    NtpDateTimeProvider(std::string server, std::uint16_t port);

    const std::string& Server() const { return _server; }
    std::uint16_t Port() const { return _port; }
    Platform::TimeSpan ReceiveTimeout() const { return _receiveTimeout; }

    /// The exchange on a worker. The token only keeps it from starting: once under way it runs
    /// to its reply or its time-out. Fails with the socket's error or a rejected reply.
    Platform::Task<Platform::DateTime> GetDateTimeAsync(Platform::CancellationToken token = {}) override;
    /// The same exchange, blocking the calling thread.
    Platform::DateTime GetNetworkTime() const;

    /// 48 bytes: client request, version 3.
    static std::vector<std::uint8_t> BuildRequest();
    /// The transmit time of a server reply, to the millisecond. The reply is checked first: at
    /// least 48 bytes, version 3 or 4, server mode, stratum not 0, leap indicator not 3 and a
    /// transmit time; otherwise InvalidDataException. Seconds below 2^31 belong to the era that
    /// starts in 2036.
    static Platform::DateTime ReadTransmitTime(std::span<const std::uint8_t> reply);

private:
    std::string _server;
    std::uint16_t _port;
    Platform::TimeSpan _receiveTimeout;
};

}  // namespace Wendax::Timing
