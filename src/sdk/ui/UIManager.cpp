/*
 * Holds the SDK's root object and its per-frame links. The Install functions register content,
 * hand Init to ZTManager and fill Links; Init makes the root, then the SDK screen and the popups
 * once a scene is loaded. If none is loaded yet, a flag is left for OnFirstSceneLoaded, which runs
 * Init again. Update and the pause and enable events call the links that are set, and all of this
 * shares the one state behind Root.
 */
#include "sdk/ui/UIManager.h"

#include "platform/core/ProcessState.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/SceneManager.h"
#include "sdk/DebugService.h"
#include "sdk/FpsCounter.h"
#include "sdk/PerfomanceManager.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/ZTManager.h"
#include "sdk/ZTPerformanceTrackerService.h"
#include "sdk/ZentrikDebug.h"
#include "sdk/ads/ZentrikAssets.h"
#include "sdk/ads/ZentrikInterstitialSplashPopup.h"
#include "sdk/ads/ZentrikInterstitialTimerPopup.h"
#include "sdk/ui/SdkUiContent.h"
#include "sdk/ui/UIZentrikDebugMenu.h"
#include "sdk/ui/ZentrikUI.h"

namespace ZentrikSdk {
namespace {

// Kept apart from the component, so links can be installed before the root exists.
struct RootState {
    Platform::ObjectRef<UIManager> instance;
    bool isInitializationRequired = false;
    UIManagerLinks links;
};

RootState& Root() {
    static RootState state;
    // A reset replaces the whole state, links included, so the Install functions have to run again
    // to restore them.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Sdk, [] { state = RootState(); });
    return state;
}

bool HasLoadedActiveScene() {
    auto* active = Platform::SceneManager::GetActiveScene();
    return Platform::SceneManager::SceneCount() > 0 && active && active->IsLoaded();
}

}  // namespace

UIManager* UIManager::Instance() { return Root().instance.Get(); }
bool UIManager::IsInitializationRequired() { return Root().isInitializationRequired; }
UIManagerLinks& UIManager::Links() { return Root().links; }

// Can run more than once: an existing root is kept, and without a loaded scene it stops after the
// root with the flag set.
void UIManager::Init() {
    auto& root = Root();
    if (!root.instance) {
        // Straight into the persistent scene: a root made in no scene would make a scene of its own.
        auto& object = Platform::GameObject::Create(ObjectName, Platform::SceneManager::PersistentScene());
        root.instance = &object.AddComponent<UIManager>();
    }
    if (!HasLoadedActiveScene()) {
        root.isInitializationRequired = true;
        return;
    }
    root.isInitializationRequired = false;
    ZentrikUI::getInstance();
    // The two popups are just constructed here; they join the frame loop when first activated.
    ZentrikInterstitialSplashPopup::GetInstance();
    ZentrikInterstitialTimerPopup::GetInstance();
}

void UIManager::OnFirstSceneLoaded() {
    if (Root().isInitializationRequired) Init();
}

void UIManager::InstallInZTManager() {
    SdkUiContent::Register();
    auto& assets = ZentrikAssets::Instance();
    assets.zentrikUIPortrait = SdkUiContent::FromContent(SdkUiContent::ZentrikUIPath);
    assets.zentrikUILandscape = SdkUiContent::FromContent(SdkUiContent::ZentrikUIPath);
    ZTManager::Instance().InstallScreenLayer(&UIManager::Init);
}

void UIManager::InstallFrameRateTracking() {
    auto& links = Links();
    links.FrameRateUpdate = [] {
        FpsCounter::Update();
        PerfomanceManager::Update();
        ZTPerformanceTrackerService::Update();
    };
    links.FrameRatePause = &FpsCounter::OnApplicationPause;
    // The routines need the root and the runtime config, so both are looked up when the step runs,
    // not when it is installed.
    ZTManager::Instance().AddInitializedStep([] {
        auto* root = Instance();
        if (!root || !root->IsActiveAndEnabled()) {
            ZentrikDebug::LogError("[UIManager] no active SDK root: the frame-rate routines do not run");
            return;
        }
        FpsCounter::ReportFpsRoutine(*root);
        const auto& runtime = RemoteConfigManager::Instance().Config.runtime;
        if (runtime.fps_tag_enabled == 1)
            PerfomanceManager::StartFPSRoutine(*root, runtime.fps_tag_enabled, runtime.fps_tag_min_rate,
                                               runtime.fps_tag_min_spikes);
    });
}

void UIManager::InstallDebugService() {
    auto& links = Links();
    links.DebugServiceUpdate = [] { DebugService::Instance().Update(); };
    // OnEnable takes the callback from here; a root enabled earlier missed it and is caught up
    // below, with IsActive keeping it from listening twice.
    links.DebugLogCallback = &DebugService::OnConsoleEntry;
    UIZentrikDebugMenu::InstallLinks();
    // The root may be enabled already: it listens from now on.
    if (auto* root = Instance(); root && root->IsActiveAndEnabled() && !root->_logListener.IsActive())
        root->_logListener = Platform::Console::AddListener(links.DebugLogCallback);
}

void UIManager::Update() {
    // Before initialization the links are not called, even if they are set.
    if (!ZTManager::Instance().IsInitialized()) return;
    const auto& links = Root().links;
    if (links.FrameRateUpdate) links.FrameRateUpdate();
    if (links.DebugServiceUpdate) links.DebugServiceUpdate();
}

void UIManager::OnApplicationPause(bool paused) {
    // Not tied to initialization, unlike Update; an unset link is skipped.
    if (const auto& pause = Root().links.FrameRatePause) pause(paused);
}

// A copy of the callback: lines arrive on any thread.
void UIManager::OnEnable() {
    if (auto callback = Root().links.DebugLogCallback) _logListener = Platform::Console::AddListener(std::move(callback));
}

// Ends the listening while the root is disabled; the next OnEnable starts it again.
void UIManager::OnDisable() { _logListener.Reset(); }

}  // namespace ZentrikSdk
