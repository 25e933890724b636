/*
 * Converts addresses between dotted text, four octets and the 32-bit network-order value that
 * socket structures hold.
 */
#include "platform/net/IPv4Address.h"

#include <arpa/inet.h>

#include <cstring>

namespace Platform::Net {

std::optional<IPv4Address> IPv4Address::TryParse(std::string_view text) {
    // inet_pton needs a terminated string, which a string_view does not promise.
    std::string copy(text);
    in_addr address{};
    if (inet_pton(AF_INET, copy.c_str(), &address) != 1) return std::nullopt;
    return FromNetworkOrder(address.s_addr);
}

std::uint32_t IPv4Address::NetworkOrder() const {
    std::uint32_t value = 0;
    std::memcpy(&value, _octets.data(), sizeof value);
    return value;
}

IPv4Address IPv4Address::FromNetworkOrder(std::uint32_t value) {
    std::array<std::uint8_t, 4> octets{};
    // The bytes are copied as they lie in memory, so no swap is needed on any machine.
    std::memcpy(octets.data(), &value, sizeof value);
    return IPv4Address(octets);
}

std::string IPv4Address::ToString() const {
    return std::to_string(_octets[0]) + "." + std::to_string(_octets[1]) + "." + std::to_string(_octets[2]) + "." +
           std::to_string(_octets[3]);
}

}  // namespace Platform::Net
