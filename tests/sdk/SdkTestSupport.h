#pragma once
// The SDK layer's test fixture: a fresh native stand-in with instant timings and a persistent
// data folder of the test's own.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/nativesdk/NativeSdk.h"
#include "support/FrameLoopFixture.h"
#include "support/TempDataFolder.h"

namespace SdkTests {

class SdkTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override;

    /// Restarts the native stand-in with these settings (timings forced to 0, the document source
    /// kept unless set, the document written into the test's folder).
    void RestartNative(Platform::NativeSdk::NativeSdkSettings settings);
    Platform::NativeSdk::NativeSdk& Native() { return Platform::NativeSdk::NativeSdk::Instance(); }

    /// Frames, each after the native thread went idle, until the condition holds (at most
    /// `maxFrames`). Returns the condition's last value.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 100);
    /// Lets the native thread and the main thread finish what they were given.
    void Settle(int frames = 3);
    /// ZentrikApp::init, then frames until the SDK reports Done.
    void StartSdk();

    /// The "trackEvent" calls of one event name, in order.
    std::vector<Platform::NativeSdk::NativeCall> Events(const std::string& name);
    /// Every "trackEvent" name, in order.
    std::vector<std::string> EventNames();
    /// A file in the test's folder with the text; returns its path.
    std::string WriteFile(const std::string& name, const std::string& text);

    TestSupport::TempDataFolder _data;
    std::filesystem::path _folder{_data.Path()};
};

}  // namespace SdkTests
