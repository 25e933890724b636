#include "devconsole/pages/ProxyConsoleWindow.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ConsoleWidgetLookup.h"
#include "devconsole/DevConsoleTestSupport.h"
#include "devconsole/ui/TextArea.h"
#include "platform/nativesdk/NativeSdk.h"

namespace {

using Wendax::DevProxy::ProxyConsoleWindow;

class ProxyConsoleWindowTest : public ConsoleTests::ConsoleTest {
protected:
    void TearDown() override {
        // The scripted proxy lives in a process-wide instance, so it is reset here or it would
        // reach the next test.
        Platform::NativeSdk::NativeSdk::Instance().Reset();
        ConsoleTest::TearDown();
    }
};

TEST_F(ProxyConsoleWindowTest, UpdateShowsTheAddressNoProxyOrTheFailure) {
    auto window = std::make_shared<ProxyConsoleWindow>();
    EXPECT_EQ("Proxy", window->Caption());
    ASSERT_EQ(2u, window->Widgets().size());
    EXPECT_EQ(&window->InfoText(), window->Widgets()[0]);
    auto* update = ConsoleTests::ButtonOf(*window, "Update");
    ASSERT_EQ(update, window->Widgets()[1]) << "the button below the text";
    EXPECT_EQ("", window->InfoText().Text()) << "nothing before the first update";

    struct Case {
        const char* name;
        std::optional<std::string> reply;
        std::string shown;
    };
    const Case cases[] = {
        {"host and port", "h:8888", "https://h:8888/"},
        {"no port", "h:null", "https://h/"},
        {"no proxy", "null:null", "No proxy"},
        {"malformed", "h", "Failed to get system proxy. Invalid system proxy 'h': host and port expected."},
    };
    // One window serves the whole table, so each click must also replace the text left by the case
    // before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::NativeSdk::NativeSdkSettings settings;
        settings.SystemProxyScripted = true;
        settings.SystemProxyReply = c.reply;
        // The settings have to be in place before the click, because the proxy is asked for during
        // the update.
        Platform::NativeSdk::NativeSdk::Instance().Reset(settings);
        EXPECT_TRUE(ConsoleTests::Click(*update));
        EXPECT_EQ(c.shown, window->InfoText().Text());
    }
}

}  // namespace
