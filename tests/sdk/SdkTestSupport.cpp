#include "SdkTestSupport.h"

#include <fstream>

#include "app/AppHost.h"
#include "framework/BootstrapLogger.h"
#include "platform/core/Application.h"
#include "platform/device/ApplicationInfo.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/ZTManager.h"
#include "sdk/Zentrik.h"
#include "sdk/ZentrikApp.h"
#include "sdk/ZentrikAppSettings.h"
#include "sdk/ZentrikBridgeCallbacks.h"
#include "sdk/ZentrikDebug.h"
#include "sdk/ZentrikLanguage.h"
#include "support/TemporaryFolder.h"

namespace SdkTests {

using namespace ZentrikSdk;

namespace {

void ResetSdk() {
    ZTManager::Instance().ResetForTests();
    RemoteConfigManager::Instance().ResetForTests();
    ZentrikBridgeCallbacks::ResetForTests();
    ZentrikDebug::ResetForTests();
    ZentrikApp::SetRemoteConfigApplier(nullptr);
    ZentrikApp::ApplyRemoteConfigRequired = false;
    DeviceLanguage::Set(ZentrikLanguage::English);
    Platform::ApplicationInfo::Reset();
    Platform::PlayerPrefs::DeleteAll();
    Vornis::AppHost::ResetForTests();
    Wendax::Loggers::BootstrapLogger::ResetForTests();
}

}  // namespace

void SdkTest::SetUp() {
    FrameLoopTest::SetUp();
    _folder = TestSupport::CreateTemporaryFolder("sdk-test-");
    Platform::Application::SetPersistentDataPath(_folder.string());
    Platform::PlayerPrefs::Reload();
    ZentrikAppSettings settings;
    settings.AppKey = "housemover";
    ZentrikAppSettings::Set(settings);
    ResetSdk();
    RestartNative({});
}

void SdkTest::TearDown() {
    // The native thread first: nothing may call back into a fixture being torn down.
    Native().Reset();
    FrameLoopTest::TearDown();
    ResetSdk();
    ZentrikAppSettings::Reset();
    Platform::PlayerPrefs::Reload();
    Platform::Application::SetPersistentDataPath("");
    std::filesystem::remove_all(_folder);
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
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

}  // namespace SdkTests
