/*
 * Exercises sign-in by device id: which id gets chosen, how it is masked in the log, and how
 * sign-in, re-authentication, account matching and linking use it. The authenticator takes its id
 * from an optional resolver, the platform or a made-up GUID kept in the session data, then sends
 * it to a local server. The fixture's client, data and logger are shared by the steps of a test,
 * so a later step sees what an earlier one stored. The platform identifier is set through a static
 * call and has to be in place before the id is asked for.
 */
#include "backend/authenticators/DeviceIdAuthenticator.h"

#include <gtest/gtest.h>

#include <regex>

#include "AuthenticatorsTestSupport.h"
#include "backend/authenticators/AuthenticatorSupport.h"
#include "platform/core/Errors.h"
#include "platform/device/SystemInfo.h"
#include "platform/gamebackend/ApiErrors.h"

namespace {

using namespace Galvora;
using namespace AuthenticatorTests;
using Platform::SystemInfo;

class DeviceIdAuthenticatorTest : public AuthenticatorTest {
protected:
    BackendSessionPtr SignIn(DeviceIdAuthenticator& authenticator) {
        auto task = authenticator.AuthenticateAsync(client, data, logger, {});
        return Result(task);
    }
};

TEST(AuthenticatorSupport, MaskIdShowsOnlyTheLastFourCharacters) {
    struct Case {
        std::string id, masked;
    };
    // An id of four characters or fewer gives stars alone, since its last four would be the whole
    // id. The last row counts characters, not bytes: five two-byte letters are ten bytes, and the
    // mask keeps four letters, which is eight bytes; a cut at four bytes would keep just two.
    const Case cases[] = {
        {"", "****"},
        {"abcd", "****"},
        {"abcde", "****bcde"},
        {"3f2b8c1e-9d4a-4e7b-a1c6-70867728950e", "****950e"},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "****\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(c.masked, Authenticators::MaskId(c.id));
    }
}

TEST_F(DeviceIdAuthenticatorTest, TheIdIsTheResolversElseThePlatformsElseOneMadeUpOnce) {
    struct Case {
        const char* name;
        DeviceIdAuthenticator::Resolver resolver;
        std::string platformId;
        std::string expected;  // empty: a made-up GUID
        // One for a resolver that throws, none for one that merely has no id to give.
        std::size_t errorLines;
    };
    const Case cases[] = {
        {"resolver", [] { return std::optional<std::string>("resolved-1"); }, "platform-1", "resolved-1", 0},
        {"resolver without an id", [] { return std::optional<std::string>(""); }, "platform-1", "platform-1", 0},
        {"resolver with none", [] { return std::optional<std::string>(); }, "platform-1", "platform-1", 0},
        {"resolver that throws", []() -> std::optional<std::string> { throw Platform::InvalidOperationException("no idfa"); },
         "platform-1", "platform-1", 1},
        {"no resolver", nullptr, "platform-1", "platform-1", 0},
        {"a platform without an identifier", nullptr, "n/a", "", 0},
    };
    // The shape of a random (version 4) GUID in lower case: the third group starts with 4 and the
    // fourth with 8, 9, a or b.
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new record for each case, because a GUID kept by one case would answer for the next.
        data = std::make_shared<BackendClientData>();
        logger->lines.clear();
        SystemInfo::SetDeviceUniqueIdentifier(c.platformId);
        DeviceIdAuthenticator authenticator(c.resolver);
        auto id = authenticator.GetDeviceId(*data, logger);
        if (c.expected.empty()) {
            EXPECT_TRUE(std::regex_match(id, guid)) << id;
            EXPECT_EQ(id, data->GetString("deviceId"));
            EXPECT_EQ(id, authenticator.GetDeviceId(*data, logger)) << "made once, then reused";
        } else {
            EXPECT_EQ(c.expected, id);
            // An id from the resolver or the platform is not written to the record; it is asked
            // for again the next time.
            EXPECT_EQ(std::nullopt, data->GetString("deviceId"));
        }
        EXPECT_EQ(c.errorLines, logger->lines.size());
        if (c.errorLines) {
            EXPECT_EQ(Wendax::Loggers::LogLevel::Error, logger->lines[0].level);
            // A search from the back that may start no later than position 0 is a prefix test, so
            // the exception text after the line break is left open.
            EXPECT_EQ(0u, logger->lines[0].message.rfind("Failed to resolve device id. Use idfv instead.\n", 0));
        }
    }
}

TEST_F(DeviceIdAuthenticatorTest, SignsInWithTheDeviceIdAndLogsItMasked) {
    DeviceIdAuthenticator authenticator;
    // Has to run before the first sign-in: re-authentication may find an account but not make one,
    // and after a sign-in there would be one to find.
    auto again = authenticator.ReauthenticateAsync(client, data, logger, {});
    EXPECT_THROW(Rethrow(again), Platform::GameBackend::ApiResponseException) << "no account yet, none made";
    auto session = SignIn(authenticator);
    ASSERT_NE(nullptr, session);
    EXPECT_TRUE(session->Created());
    auto found = authenticator.ReauthenticateAsync(client, data, logger, {});
    EXPECT_EQ(session->UserId(), Result(found)->UserId());
    // The whole log is compared, so the refused first attempt is shown to be logged as well, and
    // no line carries the full id.
    EXPECT_EQ((std::vector<std::string>{"Re-authenticate with device ID: ****950e", "Authenticate with device ID: ****950e",
                                        "Re-authenticate with device ID: ****950e"}),
              Lines());
    ASSERT_EQ(1u, AccountOf(session)->Devices.size());
    EXPECT_EQ(Device, AccountOf(session)->Devices[0].Id);
}

// A device whose platform has no identifier signs in with one GUID, made at the first sign-in
// and kept with the session record, so every later sign-in finds the same account.
TEST_F(DeviceIdAuthenticatorTest, WithoutAPlatformIdentifierEverySignInUsesTheOneGuidKept) {
    SystemInfo::SetDeviceUniqueIdentifier("n/a");
    DeviceIdAuthenticator authenticator;
    auto first = SignIn(authenticator);
    auto kept = data->GetString(BackendClientData::DeviceIdKey);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(data->IsDirty()) << "saved with the next session store";
    auto second = SignIn(authenticator);
    EXPECT_EQ(first->UserId(), second->UserId());
    EXPECT_FALSE(second->Created());
    EXPECT_EQ(*kept, AccountOf(second)->Devices.at(0).Id);
    // Two sign-ins, one account: a fresh GUID for the second would have made another.
    EXPECT_EQ(1u, Accounts().Store().AccountCount());
}

TEST_F(DeviceIdAuthenticatorTest, AnAccountFitsWhenItHasTheDeviceAndALinkedDeviceSendsNothing) {
    DeviceIdAuthenticator authenticator;
    auto session = SignIn(authenticator);
    auto account = AccountOf(session);
    auto fits = authenticator.IsAppropriateAccountAsync(account, data, logger, {});
    EXPECT_TRUE(Result(fits));
    auto linked = authenticator.LinkAsync(client, session, account, data, logger, {});
    Result(linked);
    // The account passed in already lists this device, so the link ends before any request.
    EXPECT_EQ(0u, Requests("/backend/v1/account/link/device"));

    // Same account, different device: the match now fails and the link has something to send.
    SystemInfo::SetDeviceUniqueIdentifier("second-device-0a1b");
    logger->lines.clear();
    auto other = authenticator.IsAppropriateAccountAsync(account, data, logger, {});
    EXPECT_FALSE(Result(other));
    auto link = authenticator.LinkAsync(client, session, account, data, logger, {});
    Result(link);
    // One line from each call: the match warns, while the link makes its own comparison without
    // repeating that warning.
    EXPECT_EQ((std::vector<std::string>{"Account doesn't match device ID: '****0a1b'", "Link device ID: ****0a1b"}),
              Lines());
    EXPECT_EQ(Wendax::Loggers::LogLevel::Warning, logger->lines[0].level);
    EXPECT_EQ(2u, AccountOf(session)->Devices.size());

    // Without an account there is no device list to compare with, so the request goes out although
    // this device was linked just above; the count rises from one to two.
    auto withoutAccount = authenticator.LinkAsync(client, session, nullptr, data, logger, {});
    Result(withoutAccount);
    EXPECT_EQ(2u, Requests("/backend/v1/account/link/device")) << "no account read: linked without the test";
}

}  // namespace
