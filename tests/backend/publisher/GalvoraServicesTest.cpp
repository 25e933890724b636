// The publisher services identity and the query it gives every storage write.
#include "backend/publisher/GalvoraServicesInternal.h"

#include <gtest/gtest.h>

#include "backend/publisher/QVXApiWriteStorageObjectsRequest.h"
#include "backend/publisher/QVXInject.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/device/ApplicationInfo.h"
#include "platform/device/SystemInfo.h"
#include "support/ProcessReset.h"

namespace {

using namespace Galvora;
using Backend::QVXApiWriteStorageObjectsRequest;
using Backend::QVXInject;

// Covers the process-wide identity that Initialize fills and the query that storage writes build
// from it. The identity is a singleton and only the first successful Initialize counts, so each
// test depends on starting from an uninitialized process. Data runs from the config through
// GalvoraServicesInternal, which QVXInject hands out once initialized, to the write request. The
// console capture is there because a missing advertising id is reported as a warning and not as an
// error.
class GalvoraServicesTest : public TestSupport::ProcessTest {
protected:
    std::vector<std::string> Warnings() const {
        std::vector<std::string> lines;
        for (const auto& entry : _console.Entries())
            if (entry.Type == Platform::LogType::Warning) lines.push_back(entry.Message);
        return lines;
    }
    Platform::ConsoleCapture _console;
};

TEST_F(GalvoraServicesTest, AStorageWriteBeforeInitializeSendsEverySixNamesEmpty) {
    EXPECT_EQ(QVXInject::Services(), nullptr);
    EXPECT_EQ(QVXApiWriteStorageObjectsRequest::CurrentQuery(), "idfa=&device_id=&app_key=&build_version=&level=0&ptime=0");
    // The query tolerates a missing key and leaves its value empty, whereas asking for the
    // required key throws. Code that can't work without the key has to use the latter.
    try {
        GalvoraServices::Instance().GetRequiredAppKey();
        ADD_FAILURE() << "no error";
    } catch (const Platform::NullReferenceException& error) {
        EXPECT_EQ(error.Message(), "AppKey is null or empty.");
    }
}

TEST_F(GalvoraServicesTest, TheIdentityGoesIntoTheQueryEscaped) {
    GalvoraServicesConfig config{.AppKey = "Ab~9", .AppVersion = "2.0 beta", .DeviceId = "d-1"};
    config.GetLevel = [] { return 7; };
    int seconds = 120;
    // Captures the local by reference, so the change to 121 further down reaches the provider
    // without another Initialize. The provider is valid only while this variable lives and must
    // not be called after the test body ends.
    config.GetPlayingTime = [&] { return seconds; };
    GalvoraServices::Instance().Initialize(&config);
    EXPECT_EQ(QVXApiWriteStorageObjectsRequest::CurrentQuery(),
              "idfa=&device_id=d-1&app_key=Ab~9&build_version=2.0%20beta&level=7&ptime=120");
    seconds = 121;
    // Constructing the request is what reads the providers, so it already holds 121. An absent
    // advertising id is nullopt in the field but an empty value in the query.
    QVXApiWriteStorageObjectsRequest write;
    EXPECT_EQ(write.PTime, 121) << "the providers are read at every write";
    EXPECT_EQ(write.IDFA, std::nullopt);
    EXPECT_EQ(write.AppKey, "Ab~9");
    EXPECT_EQ(GalvoraServices::Instance().GetRequiredAppKey(), "Ab~9");
    EXPECT_EQ(QVXInject::Services(), &GalvoraServicesInternal::Instance());
}

TEST_F(GalvoraServicesTest, EmptyValuesComeFromTheDeviceAndZeroProvidersFromNowhere) {
    // The fallbacks have to be in place before Initialize runs. The version keeps its plus sign in
    // the identity and is escaped to %2B only in the query, where a bare plus can be read as a
    // space.
    Platform::ApplicationInfo::SetVersion("3.1+7");
    Platform::SystemInfo::SetDeviceUniqueIdentifier("device-x");
    GalvoraServicesConfig config{.AppKey = "K", .Idfa = "6f1a-idfa"};
    GalvoraServices::Instance().Initialize(&config);
    const auto& identity = GalvoraServicesInternal::Instance();
    EXPECT_EQ(identity.AppVersion(), "3.1+7");
    EXPECT_EQ(identity.DeviceId(), "device-x");
    EXPECT_EQ(identity.Idfa(), "6f1a-idfa");
    EXPECT_EQ(QVXApiWriteStorageObjectsRequest::CurrentQuery(),
              "idfa=6f1a-idfa&device_id=device-x&app_key=K&build_version=3.1%2B7&level=0&ptime=0");
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(GalvoraServicesTest, AnAdvertisingIdThatIsEmptyOrAllZeroIsNone) {
    struct Case {
        const char* idfa;
        std::vector<std::string> warnings;
    };
    // Both values end up as no advertising id, but only the empty one is worth a warning; the
    // all-zero one is accepted silently.
    const Case cases[] = {{"", {"Idfa not specified."}}, {GalvoraServicesInternal::ZeroIdfa, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idfa);
        // Needed between the cases: without it the second Initialize would be ignored because the
        // first one holds. Clearing the console keeps the first case's warning out of the second's
        // list.
        Platform::ProcessState::ResetForTests();
        _console.Clear();
        GalvoraServicesConfig config{.AppKey = "K", .Idfa = c.idfa};
        GalvoraServices::Instance().Initialize(&config);
        EXPECT_EQ(GalvoraServices::Instance().Idfa(), std::nullopt);
        EXPECT_EQ(Warnings(), c.warnings);
    }
}

TEST_F(GalvoraServicesTest, TheFirstInitializeHoldsForTheProcess) {
    GalvoraServicesConfig first{.AppKey = "first", .AppVersion = "1", .DeviceId = "a", .Idfa = "i-1"};
    GalvoraServices::Instance().Initialize(&first);
    // Every value differs from the first, and the empty Idfa would raise a warning if it were
    // looked at. The unchanged query and the empty warning list together show that the second
    // config is skipped entirely, as is the null one after it.
    GalvoraServicesConfig second{.AppKey = "second", .AppVersion = "2", .DeviceId = "b", .Idfa = ""};
    second.GetLevel = [] { return 9; };
    GalvoraServices::Instance().Initialize(&second);
    GalvoraServices::Instance().Initialize(nullptr);
    EXPECT_EQ(QVXApiWriteStorageObjectsRequest::CurrentQuery(), "idfa=i-1&device_id=a&app_key=first&build_version=1&level=0&ptime=0");
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(GalvoraServicesTest, AMissingConfigurationOrKeyLeavesTheIdentityEmpty) {
    // The second entry starts as null because `keyless` is declared only after the table; the loop
    // puts its address in by name. That works because each pair is copied into the loop's own
    // variables.
    const std::pair<const GalvoraServicesConfig*, const char*> cases[] = {{nullptr, "config"}, {nullptr, "AppKey"}};
    GalvoraServicesConfig keyless{.AppVersion = "1"};
    for (auto [config, name] : cases) {
        SCOPED_TRACE(name);
        if (std::string(name) == "AppKey") config = &keyless;
        try {
            GalvoraServices::Instance().Initialize(config);
            ADD_FAILURE() << "no error";
        } catch (const Platform::ArgumentNullException& error) {
            EXPECT_EQ(error.ParamName(), name);
        }
        // A failed call must leave nothing behind, neither the flag nor the injected services, so
        // that a later correct call can still take effect.
        EXPECT_FALSE(GalvoraServicesInternal::Instance().IsInitialized());
        EXPECT_EQ(QVXInject::Services(), nullptr);
    }
    GalvoraServicesConfig good{.AppKey = "K"};
    GalvoraServices::Instance().Initialize(&good);
    EXPECT_TRUE(GalvoraServicesInternal::Instance().IsInitialized()) << "a failed call does not count as the first";
}

TEST_F(GalvoraServicesTest, AProvidersErrorFailsTheStorageWriteThatReadsIt) {
    GalvoraServicesConfig config{.AppKey = "K"};
    // The return type is written out because a lambda that only throws would be deduced as
    // returning void. Initialize itself must not call the provider; the error appears only when a
    // query is built, and with its type unchanged.
    config.GetLevel = []() -> std::int32_t { throw Platform::InvalidOperationException("no level yet"); };
    GalvoraServices::Instance().Initialize(&config);
    EXPECT_THROW(QVXApiWriteStorageObjectsRequest::CurrentQuery(), Platform::InvalidOperationException);
}

}  // namespace
