#pragma once
// Name resolution (blocking: call it on a worker).
#include <string>
#include <vector>

#include "platform/net/IPv4Address.h"

namespace Platform::Net {

class Dns {
public:
    /// The IPv4 addresses of `host` in the resolver's order (a dotted quad resolves to itself).
    /// Throws SocketException when the name cannot be resolved or has no IPv4 address, and
    /// ArgumentNullException("hostNameOrAddress") for an empty name.
    static std::vector<IPv4Address> GetHostAddresses(const std::string& host);
};

}  // namespace Platform::Net
