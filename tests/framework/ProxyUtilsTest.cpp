// The device's proxy from the native helper's reply: the address, none, and each kind of failure
// as the query raises it and as the web-proxy form logs it.
#include "framework/ProxyUtils.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/Console.h"
#include "platform/nativesdk/NativeException.h"
#include "platform/nativesdk/NativeSdk.h"

namespace {

using Wendax::DevProxy::ProxyUtils;
using Wendax::DevProxy::WebProxy;

class ProxyUtilsTest : public ::testing::Test {
protected:
    void TearDown() override { Platform::NativeSdk::NativeSdk::Instance().Reset(); }
    static void Reply(std::optional<std::string> reply) {
        Platform::NativeSdk::NativeSdkSettings settings;
        settings.SystemProxyScripted = true;
        settings.SystemProxyReply = std::move(reply);
        Platform::NativeSdk::NativeSdk::Instance().Reset(settings);
    }
};

TEST_F(ProxyUtilsTest, RepliesGiveAnHttpsAddressWithTheGivenOrDefaultPortOrNone) {
    struct Case {
        const char* name;
        std::optional<std::string> reply;
        std::optional<std::string> address;
        std::optional<WebProxy> proxy;
    };
    const Case cases[] = {
        {"host and port", "h:8888", "https://h:8888/", WebProxy{"h", 8888}},
        {"port null", "h:null", "https://h/", WebProxy{"h", 443}},
        {"dotted host, empty parts dropped", "10.0.0.2::3128", "https://10.0.0.2:3128/", WebProxy{"10.0.0.2", 3128}},
        {"no proxy", "null:null", std::nullopt, std::nullopt},
        {"empty reply", "", std::nullopt, std::nullopt},
        {"null reply", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reply(c.reply);
        const auto uri = ProxyUtils::GetSystemProxyUri();
        EXPECT_EQ(c.address, uri ? std::optional(uri->ToString()) : std::nullopt);
        EXPECT_EQ(c.proxy, ProxyUtils::GetSystemProxy());
    }
}

TEST_F(ProxyUtilsTest, MalformedRepliesAndFailingCallsFailTheQueryAndAreLoggedByTheProxyForm) {
    struct Case {
        const char* name;
        std::optional<std::string> reply;  // none: the native call fails
        std::string type;
    };
    const Case cases[] = {
        {"host alone", "h", "System.FormatException"},
        {"port out of range", "h:99999", "System.UriFormatException"},
        {"port not a number", "h:80a", "System.UriFormatException"},
        {"host with a space", "a b:80", "System.UriFormatException"},
        {"failing call", std::nullopt, "java.lang.RuntimeException"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.reply) {
            Reply(c.reply);
        } else {
            Platform::NativeSdk::NativeSdkSettings settings;
            settings.FailingMethods = {ProxyUtils::NativeMethod};
            Platform::NativeSdk::NativeSdk::Instance().Reset(settings);
        }
        try {
            (void)ProxyUtils::GetSystemProxyUri();
            ADD_FAILURE() << "answered";
        } catch (const Platform::Exception& error) {
            EXPECT_EQ(c.type, error.TypeName());
        }
        Platform::ConsoleCapture console;
        EXPECT_EQ(std::nullopt, ProxyUtils::GetSystemProxy());
        const auto entries = console.Entries();
        ASSERT_EQ(1u, entries.size());
        EXPECT_EQ(Platform::LogType::Exception, entries[0].Type);
    }
}

TEST_F(ProxyUtilsTest, TheSettingAnswersThroughTheNativeHelper) {
    Platform::NativeSdk::NativeSdkSettings settings;
    settings.ProxyHost = "proxy.local";
    settings.ProxyPort = 8080;
    Platform::NativeSdk::NativeSdk::Instance().Reset(settings);
    EXPECT_EQ((WebProxy{"proxy.local", 8080}), ProxyUtils::GetSystemProxy());
    EXPECT_EQ("proxy.local:8080", ProxyUtils::GetSystemProxy()->Address());
    Platform::NativeSdk::NativeSdk::Instance().Reset();
    EXPECT_EQ(std::nullopt, ProxyUtils::GetSystemProxy()) << "no setting: no proxy";
}

}  // namespace
