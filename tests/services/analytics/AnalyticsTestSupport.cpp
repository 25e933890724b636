/*
 * Starts the SDK on a reset native layer and turns the native journal into the calls a test
 * caused. SetUp records how long the journal is once start-up has settled, and the later queries
 * skip that many entries. Sent, SentEvents and Check all go through SentCalls, which runs the
 * queued work first.
 */
#include "AnalyticsTestSupport.h"

#include <algorithm>

#include "sdk/Zentrik.h"
#include "sdk/ZentrikApp.h"
#include "sdk/ZentrikAppSettings.h"
#include "sdk/ZentrikLanguage.h"
#include "services/analytics/AnalyticsHelper.h"

namespace AnalyticsTests {

using namespace ZentrikSdk;

std::string Event(const std::string& args) { return "trackEvent(" + args + ")"; }

void AnalyticsTest::SetUp() {
    ZentrikAppSettings settings;
    settings.AppKey = "housemover";
    ZentrikAppSettings::Set(settings);
    DeviceLanguage::Set(ZentrikLanguage::English);
    Platform::NativeSdk::NativeSdkSettings native;
    native.StateIntervalMs = 0;
    native.AdCloseDelayMs = 0;
    native.CallbackDelayMs = 0;
    native.DocumentFolder = _data.PathOf("native");
    Native().Reset(std::move(native));

    ZentrikApp::init();
    // Start-up needs several rounds of native work and frames; the limit of 100 turns a hang into
    // a failure.
    for (int frame = 0; frame < 100 && !Zentrik::isInitialized(); ++frame) {
        ASSERT_TRUE(Native().WaitIdle());
        RunFrames(1);
    }
    ASSERT_TRUE(Zentrik::isInitialized());
    // Called for its draining effect: late start-up calls must reach the journal before its length
    // is taken as the baseline.
    SentCalls();
    _startupCalls = Native().Journal().size();
    Wendax::Analytics::AnalyticsHelper::SetGameState(_state);
}

std::vector<Platform::NativeSdk::NativeCall> AnalyticsTest::SentCalls() {
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(Native().WaitIdle());
        RunFrames(1);
    }
    auto journal = Native().Journal();
    // The min keeps the start iterator within the journal if it is ever shorter than the baseline.
    return {journal.begin() + static_cast<std::ptrdiff_t>(std::min(_startupCalls, journal.size())), journal.end()};
}

std::vector<std::string> AnalyticsTest::Sent() {
    std::vector<std::string> texts;
    for (const auto& call : SentCalls()) texts.push_back(call.ToString());
    return texts;
}

std::vector<Platform::NativeSdk::NativeCall> AnalyticsTest::SentEvents() {
    std::vector<Platform::NativeSdk::NativeCall> events;
    for (auto& call : SentCalls())
        if (call.Method == "trackEvent") events.push_back(call);
    return events;
}

void AnalyticsTest::Check(const std::vector<PayloadCase>& cases) {
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Operation);
        auto before = Sent().size();
        row.Send();
        auto sent = Sent();
        // Stops the remaining rows on a wrong count, and protects back() from an empty list.
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back(), row.Expected);
    }
}

}  // namespace AnalyticsTests
