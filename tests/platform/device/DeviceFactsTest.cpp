/*
 * Exercises the static device facts: application info, display modes, refresh rates, opened
 * addresses, quit requests and the device identifier. Setters change state shared by the whole
 * process and getters read it back, so what one statement sets is visible to those after it.
 * Several tests read default values before setting anything and need that state to be fresh when
 * they begin. The last test moves many of the facts away from their defaults and checks that one
 * device-wide reset brings them back.
 */
#include <gtest/gtest.h>
#include <cstdlib>

#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/device/ApplicationInfo.h"
#include "platform/device/Device.h"
#include "platform/device/Network.h"
#include "platform/device/QuitRequest.h"
#include "platform/device/Screen.h"
#include "platform/device/SystemInfo.h"
#include "platform/device/UrlLauncher.h"

namespace {

using namespace Platform;

class DeviceFacts : public ::testing::Test {};

TEST_F(DeviceFacts, ApplicationInfoHasDefaultsAndKeepsWhatIsSet) {
    // The version is compared with a literal here and with the constant after the reset, so a
    // change of the default version has to be made in this line too.
    EXPECT_EQ("1.0.0", ApplicationInfo::Version());
    EXPECT_FALSE(ApplicationInfo::ProductName().empty());
    EXPECT_FALSE(ApplicationInfo::PackageId().empty());

    ApplicationInfo::SetVersion("1.4.2");
    ApplicationInfo::SetProductName("House Mover");
    ApplicationInfo::SetPackageId("com.studio.mover");
    EXPECT_EQ("1.4.2", ApplicationInfo::Version());
    EXPECT_EQ("House Mover", ApplicationInfo::ProductName());
    EXPECT_EQ("com.studio.mover", ApplicationInfo::PackageId());

    // The three values differ from their defaults at this point, so the comparisons below can pass
    // only if the reset really restores them.
    ApplicationInfo::Reset();
    EXPECT_EQ(ApplicationInfo::DefaultVersion, ApplicationInfo::Version());
    EXPECT_EQ(ApplicationInfo::DefaultProductName, ApplicationInfo::ProductName());
    EXPECT_EQ(ApplicationInfo::DefaultPackageId, ApplicationInfo::PackageId());
}

TEST_F(DeviceFacts, ScreenReportsTheModesSetInOrderAndTheCurrentOne) {
    EXPECT_EQ(std::vector<Resolution>{Screen::DefaultResolution}, Screen::Resolutions());
    EXPECT_EQ(Screen::DefaultResolution, Screen::CurrentResolution());

    // The middle rate is about 59.94 Hz. The last mode has a zero denominator and must still be
    // kept in the list as given.
    const std::vector<Resolution> modes{{2400, 1080, {120, 1}}, {1920, 1080, {60000, 1001}}, {800, 600, {0, 0}}};
    Screen::SetResolutions(modes);
    // The second mode is chosen so that a width or height taken from the first entry of the list
    // would fail.
    Screen::SetCurrentResolution(modes[1]);
    EXPECT_EQ(modes, Screen::Resolutions());
    EXPECT_EQ(1920, Screen::Width());
    EXPECT_EQ(1080, Screen::Height());

    // An empty list is accepted as it is; the default mode is not put back in its place.
    Screen::SetResolutions({});
    EXPECT_TRUE(Screen::Resolutions().empty());
    EXPECT_EQ(modes[1], Screen::CurrentResolution()) << "the mode in use does not depend on the list";
}

TEST_F(DeviceFacts, RefreshRateIsTheRatioAndZeroWithoutDenominator) {
    // The ratio is divided as floating point: 60000 / 1001 gives about 59.94, not 59. A zero
    // denominator has to yield 0 instead of infinity.
    struct Case {
        const char* name;
        RefreshRate rate;
        double hertz;
    } cases[] = {
        {"whole", {120, 1}, 120.0},
        {"fractional", {60000, 1001}, 60000.0 / 1001.0},
        {"zero denominator", {60, 0}, 0.0},
        {"zero numerator", {0, 1}, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(c.hertz, c.rate.Value());
    }
}

TEST_F(DeviceFacts, OpenUrlOnlyRecordsTheRequestsInOrder) {
    UrlLauncher::OpenURL("https://example.com/privacy");
    UrlLauncher::OpenURL("market://details?id=com.example.game");
    // The first address is repeated on purpose: the record is a list, not a set, so three entries
    // are expected.
    UrlLauncher::OpenURL("https://example.com/privacy");
    EXPECT_EQ((std::vector<std::string>{"https://example.com/privacy", "market://details?id=com.example.game",
                                        "https://example.com/privacy"}),
              UrlLauncher::OpenedUrls());
    UrlLauncher::Reset();
    EXPECT_TRUE(UrlLauncher::OpenedUrls().empty());
}

TEST_F(DeviceFacts, QuitIsRecordedWithoutAHookAndForwardedToOne) {
    EXPECT_FALSE(QuitRequest::IsQuitRequested());
    // With no hook installed, the call returns to its caller and leaves only the recorded request
    // behind.
    QuitRequest::Quit();
    EXPECT_TRUE(QuitRequest::IsQuitRequested());

    std::vector<int> hookCalls;
    // The hook writes to a local vector by reference, so it must be removed before that vector
    // goes out of scope.
    QuitRequest::SetQuitHook([&](int code) { hookCalls.push_back(code); });
    QuitRequest::Quit(3);
    EXPECT_EQ(std::vector<int>{3}, hookCalls);
    // The count includes the earlier request made without a hook, while the exit code is that of
    // the latest request.
    EXPECT_EQ(2, QuitRequest::RequestCount());
    EXPECT_EQ(3, QuitRequest::ExitCode());

    QuitRequest::SetQuitHook(nullptr);
    QuitRequest::Quit(1);
    EXPECT_EQ(std::vector<int>{3}, hookCalls) << "a removed hook is not called";
}

TEST_F(DeviceFacts, QuitHookMayReadStateAndReplaceItself) {
    // Starts at a value that no count can have, so a hook that never ran would be noticed.
    int seenCount = -1;
    int secondHookCalls = 0;
    QuitRequest::SetQuitHook([&](int) {
        seenCount = QuitRequest::RequestCount();
        // The hook is replaced while it is still running, so quitting has to cope with its stored
        // hook changing during the call.
        QuitRequest::SetQuitHook([&](int) { ++secondHookCalls; });
    });
    QuitRequest::Quit();
    EXPECT_EQ(1, seenCount) << "the request is recorded before the hook runs";
    // This request goes to the replacement installed by the first hook.
    QuitRequest::Quit();
    EXPECT_EQ(1, secondHookCalls);
}

TEST_F(DeviceFacts, QuitHookFailureReachesTheCallerAndTheRequestStays) {
    QuitRequest::SetQuitHook([](int) { throw InvalidOperationException("hook failed"); });
    // The exception passes through the quit call unchanged, and the request recorded before the
    // hook ran is not rolled back.
    EXPECT_THROW(QuitRequest::Quit(), InvalidOperationException);
    EXPECT_TRUE(QuitRequest::IsQuitRequested());
}

// The identifier is the device's, not the data folder's: it stays as it is whatever folder or
// version the game runs with, and differs per application.
TEST_F(DeviceFacts, DeviceIdentifierIsStableAndScopedToTheApplication) {
    const std::string id = SystemInfo::DeviceUniqueIdentifier();
    if (id == SystemInfo::UnsupportedIdentifier) GTEST_SKIP() << "this machine has no machine id";
    // A derived identifier is 32 lowercase hexadecimal digits, whatever the machine's own id looks
    // like.
    EXPECT_EQ(32u, id.size());
    EXPECT_EQ(std::string::npos, id.find_first_not_of("0123456789abcdef"));
    // The version takes no part in the identifier, but the package id does: changing the first
    // keeps the value, changing the second gives another.
    ApplicationInfo::SetVersion("2.0.0");
    EXPECT_EQ(id, SystemInfo::DeviceUniqueIdentifier());
    ApplicationInfo::SetPackageId("com.other.game");
    EXPECT_NE(id, SystemInfo::DeviceUniqueIdentifier());

    // A value set explicitly is returned word for word, without the hashing or the 32-digit form
    // of a derived one.
    SystemInfo::SetDeviceUniqueIdentifier("n/a");
    EXPECT_EQ("n/a", SystemInfo::DeviceUniqueIdentifier()) << "a platform without an identifier";
}

// Games on one machine are devices of their own by the setting, each as stable as the machine's.
TEST_F(DeviceFacts, TheDeviceSettingMakesADeviceOfItsOwn) {
    // The environment belongs to the whole process, so the destructor removes the variable on
    // leaving the test, also when it ends early. Otherwise later identifiers would be derived from
    // it.
    struct Restore {
        ~Restore() { ::unsetenv(SystemInfo::DeviceSettingVariable); }
    } restore;
    ::setenv(SystemInfo::DeviceSettingVariable, "game-one", 1);
    const std::string one = SystemInfo::DeviceUniqueIdentifier();
    EXPECT_EQ(32u, one.size());
    EXPECT_EQ(std::string::npos, one.find_first_not_of("0123456789abcdef")) << "hashed, never sent as it is";
    EXPECT_EQ(one, SystemInfo::DeviceUniqueIdentifier());
    ::setenv(SystemInfo::DeviceSettingVariable, "game-two", 1);
    // The variable has to be read again on each call: an identifier cached from the first setting
    // would equal the earlier one here.
    const std::string two = SystemInfo::DeviceUniqueIdentifier();
    EXPECT_NE(one, two);
    ::setenv(SystemInfo::DeviceSettingVariable, "", 1);
    EXPECT_NE(two, SystemInfo::DeviceUniqueIdentifier()) << "an empty setting is the machine's id";
    ::setenv(SystemInfo::DeviceSettingVariable, "game-one", 1);
    // Going back to the first setting gives the first identifier again, so the value depends on
    // the setting and not on the order of calls.
    EXPECT_EQ(one, SystemInfo::DeviceUniqueIdentifier());
}

TEST_F(DeviceFacts, DeviceResetRestoresEveryFact) {
    int hookCalls = 0;
    Network::SetInternetReachability(NetworkReachability::NotReachable);
    ApplicationInfo::SetVersion("9.9");
    Screen::SetResolutions({});
    Screen::SetCurrentResolution({640, 480, {30, 1}});
    UrlLauncher::OpenURL("https://example.com");
    QuitRequest::SetQuitHook([&](int) { ++hookCalls; });
    QuitRequest::Quit();
    // Read before the override in the next line, so that it holds the derived value the reset has
    // to bring back. The package id is untouched in this test and cannot alter it.
    const std::string derived = SystemInfo::DeviceUniqueIdentifier();
    SystemInfo::SetDeviceUniqueIdentifier("n/a");

    Device::Reset();
    EXPECT_EQ(derived, SystemInfo::DeviceUniqueIdentifier());
    EXPECT_EQ(NetworkReachability::ReachableViaLocalAreaNetwork, Network::InternetReachability());
    EXPECT_EQ(ApplicationInfo::DefaultVersion, ApplicationInfo::Version());
    EXPECT_EQ(std::vector<Resolution>{Screen::DefaultResolution}, Screen::Resolutions());
    EXPECT_EQ(Screen::DefaultResolution, Screen::CurrentResolution());
    EXPECT_TRUE(UrlLauncher::OpenedUrls().empty());
    EXPECT_FALSE(QuitRequest::IsQuitRequested());
    // The hook ran once for the request before the reset; a second run would make the count 2.
    QuitRequest::Quit();
    EXPECT_EQ(1, hookCalls) << "the hook is removed by the reset";
}

}  // namespace
