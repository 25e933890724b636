/*
 * Asks a time server for its clock with one 48-byte datagram and converts the reply to a UTC date.
 * The asynchronous and the blocking call share BuildRequest and ReadTransmitTime and differ only
 * in how the exchange is run. CheckReply rejects unusable replies before any time field is read.
 * Port and receive time-out are copied from the shared settings at construction, so later settings
 * reach new providers only.
 */
#include "services/time/NtpDateTimeProvider.h"

#include <cmath>

#include "platform/core/ProcessState.h"
#include "platform/data/DataErrors.h"
#include "platform/net/UdpExchange.h"

namespace Wendax::Timing {

using Platform::DateTime;
using Platform::InvalidDataException;

namespace {

NtpSettings g_settings;
const Platform::ProcessStateRegistration g_reset(Platform::ProcessLayer::Services, [] { g_settings = NtpSettings(); });

// The most significant byte comes first: 83 AA 7E 80 (hex) reads as 2208988800. The caller
// guarantees four bytes from the offset on.
std::uint32_t ReadUInt32BigEndian(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return (std::uint32_t{bytes[offset]} << 24) | (std::uint32_t{bytes[offset + 1]} << 16) |
           (std::uint32_t{bytes[offset + 2]} << 8) | std::uint32_t{bytes[offset + 3]};
}

void CheckReply(std::span<const std::uint8_t> reply) {
    // The length comes first: the header reads below and the later ones, up to byte 47, rely on
    // it.
    if (reply.size() < NtpDateTimeProvider::PacketSize)
        throw InvalidDataException("SNTP reply too short (" + std::to_string(reply.size()) + " bytes).");
    // The first byte packs leap indicator (2 bits), version (3) and mode (3): 0x24 is leap 0,
    // version 4, mode 4, which passes.
    int leap = reply[0] >> 6;
    int version = (reply[0] >> 3) & 0x7;
    int mode = reply[0] & 0x7;
    if (version != 3 && version != 4)
        throw InvalidDataException("SNTP reply of unsupported version " + std::to_string(version) + ".");
    if (mode != 4) throw InvalidDataException("SNTP reply not from a server (mode " + std::to_string(mode) + ").");
    // Stratum 0 is a "kiss-o'-death": the server refuses to give the time.
    if (reply[1] == 0) throw InvalidDataException("SNTP reply with stratum 0 (server refused).");
    if (leap == 3) throw InvalidDataException("SNTP reply from an unsynchronised server (leap indicator 3).");
}

}  // namespace

const std::string& NtpDateTimeProvider::GoogleNtpServer() { return g_settings.GoogleNtpServer; }
const std::string& NtpDateTimeProvider::CloudflareNtpServer() { return g_settings.CloudflareNtpServer; }
const std::string& NtpDateTimeProvider::MicrosoftNtpServer() { return g_settings.MicrosoftNtpServer; }
const std::string& NtpDateTimeProvider::AppleNtpServer() { return g_settings.AppleNtpServer; }
const NtpSettings& NtpDateTimeProvider::Settings() { return g_settings; }
void NtpDateTimeProvider::SetSettings(NtpSettings settings) { g_settings = std::move(settings); }
NtpDateTimeProvider::NtpDateTimeProvider(std::string server) : NtpDateTimeProvider(std::move(server), g_settings.Port) {}

NtpDateTimeProvider::NtpDateTimeProvider(std::string server, std::uint16_t port)
    : _server(std::move(server)), _port(port), _receiveTimeout(g_settings.ReceiveTimeout) {
    // Tests the member, since the parameter has already been moved from.
    if (_server.empty()) throw Platform::ArgumentNullException("server");
}

// The exchange is made outside the co_await: GCC 12 destroys argument temporaries of an awaited
// call twice when the await throws.
Platform::Task<DateTime> NtpDateTimeProvider::GetDateTimeAsync(Platform::CancellationToken token) {
    auto exchange = Platform::Net::UdpExchange::ExchangeAsync(_server, _port, BuildRequest(), PacketSize,
                                                             _receiveTimeout, token);
    auto reply = co_await exchange;
    co_return ReadTransmitTime(reply);
}

DateTime NtpDateTimeProvider::GetNetworkTime() const {
    auto request = BuildRequest();
    return ReadTransmitTime(Platform::Net::UdpExchange::Exchange(_server, _port, request, PacketSize, _receiveTimeout));
}

std::vector<std::uint8_t> NtpDateTimeProvider::BuildRequest() {
    std::vector<std::uint8_t> request(PacketSize, 0);
    // Binary 00 011 011: leap 0, version 3, mode 3 (client). The other bytes stay zero.
    request[0] = 0x1B;
    return request;
}

DateTime NtpDateTimeProvider::ReadTransmitTime(std::span<const std::uint8_t> reply) {
    CheckReply(reply);
    std::uint64_t seconds = ReadUInt32BigEndian(reply, 40);
    std::uint64_t fraction = ReadUInt32BigEndian(reply, 44);
    // Must precede the era shift, which would turn an empty field into a plausible date in 2036.
    if (seconds == 0 && fraction == 0) throw InvalidDataException("SNTP reply without a transmit time.");
    // RFC 4330: with the top bit clear the seconds count from 2036-02-07 06:28:16, the end of era 0.
    if ((seconds & 0x8000'0000u) == 0) seconds += std::uint64_t{1} << 32;
    // The fraction counts 1/2^32 of a second: 0x80000000 adds 500 ms. Multiplying by 1000 first
    // cannot overflow 64 bits, and the whole milliseconds stay far below 2^53, so the double holds
    // them exactly.
    double milliseconds = static_cast<double>(seconds * 1000) + static_cast<double>(fraction * 1000) / 4294967296.0;
    auto wholeMilliseconds = std::llround(milliseconds);
    return DateTime(1900, 1, 1, 0, 0, 0, Platform::DateTimeKind::Utc)
        .AddTicks(wholeMilliseconds * Platform::TimeSpan::TicksPerMillisecond);
}

}  // namespace Wendax::Timing
