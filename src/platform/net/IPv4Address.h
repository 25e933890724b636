#pragma once
// An IPv4 address as a value.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Net {

/// Four octets in network order.
class IPv4Address {
public:
    constexpr IPv4Address() = default;
    constexpr explicit IPv4Address(std::array<std::uint8_t, 4> octets) : _octets(octets) {}
    static constexpr IPv4Address Loopback() { return IPv4Address({127, 0, 0, 1}); }

    /// Dotted-quad text only ("127.0.0.1"); none for anything else.
    static std::optional<IPv4Address> TryParse(std::string_view text);
    /// The address as a network-order 32-bit value (as sockaddr_in wants it).
    std::uint32_t NetworkOrder() const;
    static IPv4Address FromNetworkOrder(std::uint32_t value);

    const std::array<std::uint8_t, 4>& Octets() const { return _octets; }
    std::string ToString() const;
    friend bool operator==(const IPv4Address&, const IPv4Address&) = default;

private:
    std::array<std::uint8_t, 4> _octets{};
};

}  // namespace Platform::Net
