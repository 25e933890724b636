#pragma once
// The frame-rate services' tests: a host object that runs their per-frame steps as the SDK UI
// root does, frames of a given length on the manual clock, and the remote switches they read.
#include <cstdint>
#include <string>

#include "platform/core/TimeSpan.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "sdk/FpsCounter.h"
#include "sdk/PerfomanceManager.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/SdkTestSupport.h"
#include "sdk/ZTPerformanceTrackerService.h"

namespace SdkTests {

/// Runs the three per-frame steps (unless switched off) and forwards the pause flag.
class FrameRateHost : public Platform::Component {
public:
    bool runSteps = true;

protected:
    void Update() override {
        if (!runSteps) return;
        ZentrikSdk::FpsCounter::Update();
        ZentrikSdk::PerfomanceManager::Update();
        ZentrikSdk::ZTPerformanceTrackerService::Update();
    }
    void OnApplicationPause(bool paused) override { ZentrikSdk::FpsCounter::OnApplicationPause(paused); }
};

class PerformanceTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        _host = &Platform::GameObject::Create("FrameRateHost", Platform::SceneManager::PersistentScene())
                     .AddComponent<FrameRateHost>();
    }

    /// Frame lengths that add up exactly on the clock.
    static Platform::TimeSpan PerSecond(int frames) {
        return Platform::TimeSpan::FromTicks(Platform::TimeSpan::TicksPerSecond / frames);
    }
    /// `count` frames of `step`.
    void RunFramesOf(int count, Platform::TimeSpan step) {
        for (int frame = 0; frame < count; ++frame) Loop().RunFrame(step);
    }
    /// `seconds` of frames at `framesPerSecond`.
    void RunSeconds(int seconds, int framesPerSecond) { RunFramesOf(seconds * framesPerSecond, PerSecond(framesPerSecond)); }

    static ZentrikSdk::RCRuntimeDTO& Runtime() { return ZentrikSdk::RemoteConfigManager::Instance().Config.runtime; }
    /// The tracking routine with the default threshold (20) and spike limit (4).
    void StartSampling() { ZentrikSdk::PerfomanceManager::StartFPSRoutine(*_host, 1, 0, 0); }

    FrameRateHost* _host = nullptr;
};

}  // namespace SdkTests
