#pragma once
// The root of the SDK's own screen layer: the persistent object "[Zentrik]" that drives the SDK's
// per-frame services and makes the SDK's screens once a scene is there.
#include <functional>

#include "platform/core/Console.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace ZentrikSdk {

/// What later parts of the SDK hand the root; each may be empty.
struct UIManagerLinks {
    /// Per frame once the SDK is initialised, first: the frame-rate counter's, the performance
    /// manager's and the performance tracker's steps.
    std::function<void()> FrameRateUpdate;
    /// Per frame once the SDK is initialised, after the frame-rate steps.
    std::function<void()> DebugServiceUpdate;
    /// The application's pause flag, for the frame-rate counter.
    std::function<void(bool paused)> FrameRatePause;
    /// Every engine log line while the root is enabled (the debug service's log).
    std::function<void(const Platform::ConsoleEntry&)> DebugLogCallback;
};

/// Main thread.
class UIManager final : public Platform::Component {
public:
    static constexpr const char* ObjectName = "[Zentrik]";

    /// Makes the root when there is none; with a loaded active scene also the SDK screen and the
    /// two interstitial popups, otherwise it waits for the first scene (OnFirstSceneLoaded).
    static void Init();
    /// What the engine runs once the first scene has loaded: Init again when it waited for a scene.
    static void OnFirstSceneLoaded();
    static UIManager* Instance();
    static bool IsInitializationRequired();
    static UIManagerLinks& Links();

    /// The SDK manager's start-up makes the screen layer ready (Init); the SDK's screen templates
    /// become its content documents (SdkUiContent), whose kinds this registers.
    static void InstallInZTManager();
    /// The frame-rate services run on the root: its per-frame steps and pause flag feed them, and
    /// once the SDK is initialised the root runs the frame-rate report and, when the remote
    /// configuration's "fps_tag_enabled" is 1, the spike sampling.
    static void InstallFrameRateTracking();
    /// The debug service runs on the root: its per-frame step (the shake check) and the engine
    /// log's exception entries; the shake opens the debug menu, which the SDK screen shows once
    /// the debug server's version list has an entry.
    static void InstallDebugService();

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Subscription _logListener;
};

}  // namespace ZentrikSdk

PLATFORM_TYPE_NAME(ZentrikSdk::UIManager, "ZentrikSdk.UIManager")
