/*
 * Turns a host name into IPv4 addresses through the blocking system resolver and reports failure
 * as an exception.
 */
#include "platform/net/Dns.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <memory>

#include "platform/net/SocketException.h"

namespace Platform::Net {

std::vector<IPv4Address> Dns::GetHostAddresses(const std::string& host) {
    if (host.empty()) throw ArgumentNullException("hostNameOrAddress");
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // With one socket type given, the resolver lists an address once, not once for each type.
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    int status = getaddrinfo(host.c_str(), nullptr, &hints, &found);
    if (status != 0) throw SocketException(std::string(gai_strerror(status)) + " (" + host + ")");
    // Created after the status check, so the list is freed on each later exit, including the throw
    // below.
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> list(found, &freeaddrinfo);

    std::vector<IPv4Address> addresses;
    for (const addrinfo* entry = list.get(); entry; entry = entry->ai_next) {
        if (entry->ai_family != AF_INET || !entry->ai_addr) continue;
        const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
        addresses.push_back(IPv4Address::FromNetworkOrder(ipv4->sin_addr.s_addr));
    }
    if (addresses.empty()) throw SocketException("No IPv4 address is known for " + host);
    return addresses;
}

}  // namespace Platform::Net
