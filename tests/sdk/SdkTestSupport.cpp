#include "SdkTestSupport.h"

#include <fstream>

#include "sdk/Zentrik.h"
#include "sdk/ZentrikApp.h"
#include "sdk/ZentrikAppSettings.h"
#include "sdk/ZentrikLanguage.h"

namespace SdkTests {

using namespace ZentrikSdk;

void SdkTest::SetUp() {
    ZentrikAppSettings settings;
    settings.AppKey = "housemover";
    ZentrikAppSettings::Set(settings);
    DeviceLanguage::Set(ZentrikLanguage::English);
    RestartNative({});
}

void SdkTest::RestartNative(Platform::NativeSdk::NativeSdkSettings settings) {
    settings.StateIntervalMs = 0;
    settings.AdCloseDelayMs = 0;
    settings.CallbackDelayMs = 0;
    settings.DocumentFolder = (_folder / "native").string();
    Native().Reset(std::move(settings));
}

bool SdkTest::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        // Checked before each frame, so a condition that already holds costs none; the check after
        // the loop covers the last frame.
        if (condition()) return true;
        EXPECT_TRUE(Native().WaitIdle());
        RunFrames(1);
    }
    return condition();
}

void SdkTest::Settle(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        EXPECT_TRUE(Native().WaitIdle());
        RunFrames(1);
    }
}

void SdkTest::StartSdk() {
    ZentrikApp::init();
    ASSERT_TRUE(RunUntil([] { return Zentrik::isInitialized(); }));
}

std::vector<Platform::NativeSdk::NativeCall> SdkTest::Events(const std::string& name) {
    std::vector<Platform::NativeSdk::NativeCall> events;
    for (auto& call : Native().Calls("trackEvent"))
        if (call.Text(0) == name) events.push_back(call);
    return events;
}

std::vector<std::string> SdkTest::EventNames() {
    std::vector<std::string> names;
    for (auto& call : Native().Calls("trackEvent")) names.push_back(call.Text(0));
    return names;
}

std::string SdkTest::WriteFile(const std::string& name, const std::string& text) {
    auto path = (_folder / name).string();
    // The temporary stream closes at the end of this statement, so the text is written before the
    // path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

}  // namespace SdkTests
