/*
 * Checks that IPv4 text is accepted only as a dotted quad and survives the way through text and
 * network byte order, and that host lookup gives loopback for local names and an argument error
 * for an empty one.
 */
#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/net/Dns.h"
#include "platform/net/IPv4Address.h"

namespace {

using Platform::Net::Dns;
using Platform::Net::IPv4Address;

TEST(IPv4Address, ParsesDottedQuadsOnly) {
    struct Case {
        const char* text;
        std::optional<std::array<std::uint8_t, 4>> octets;
    };
    const Case cases[] = {
        {"127.0.0.1", std::array<std::uint8_t, 4>{127, 0, 0, 1}},
        {"255.255.255.255", std::array<std::uint8_t, 4>{255, 255, 255, 255}},
        {"10.1.2.3", std::array<std::uint8_t, 4>{10, 1, 2, 3}},
        {"256.0.0.1", std::nullopt},
        {"1.2.3", std::nullopt},
        {"localhost", std::nullopt},
        {"::1", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = IPv4Address::TryParse(c.text);
        // This must be fatal: it ensures that both optionals agree before either is dereferenced.
        // For rejected text both are empty and the round trips are skipped.
        ASSERT_EQ(c.octets.has_value(), parsed.has_value());
        if (!parsed) continue;
        EXPECT_EQ(*c.octets, parsed->Octets());
        EXPECT_EQ(c.text, parsed->ToString());
        EXPECT_EQ(*parsed, IPv4Address::FromNetworkOrder(parsed->NetworkOrder()));
    }
}

TEST(Dns, ResolvesLoopbackNamesToIPv4) {
    for (const char* host : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(host);
        auto addresses = Dns::GetHostAddresses(host);
        // Stops the test on an empty list, since front() on one is undefined.
        ASSERT_FALSE(addresses.empty());
        EXPECT_EQ(IPv4Address::Loopback(), addresses.front());
    }
}

TEST(Dns, EmptyNameIsAnArgumentError) {
    EXPECT_THROW(Dns::GetHostAddresses(""), Platform::ArgumentNullException);
}

}  // namespace
