/*
 * Starts the SDK once and follows the native state numbers until it is ready. Initialize prepares
 * the local parts and hands the configuration over as JSON; from then on UpdateInitState drives
 * everything. State 7 runs the initialised steps, switches to Done and runs the done steps, so a
 * step added after that runs only if another state 7 arrives.
 */
#include "sdk/ZTManager.h"

#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/data/RecordSerializer.h"
#include "sdk/DebugService.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/ZTBridgeManager.h"
#include "sdk/ZentrikBridge.h"
#include "sdk/ZentrikBridgeCallbacks.h"

namespace ZentrikSdk {

ZentrikConfigDTO ZentrikConfigDTO::From(const ZentrikConfig& config) {
    ZentrikConfigDTO dto;
    dto.appKey = config.appKey;
    dto.bannerAdUnitId = config.bannerAdUnitId;
    dto.interstitialAdUnitId = config.interstitialAdUnitId;
    dto.rewardedAdUnitId = config.rewardedAdUnitId;
    dto.attributionConfigUpdate = config.attributionConfigUpdate;
    // The language enters the JSON as its number, so renumbering the enum would change what the
    // native SDK receives.
    dto.overrideSystemLanguage = static_cast<std::int32_t>(config.overrideSystemLanguage);
    dto.overrideAnalyticSegment = config.overrideAnalyticSegment;
    dto.disableAutoBanner = config.disableAutoBanner;
    dto.disableAutoBannerTimeouts = config.disableAutoBannerTimeouts;
    dto.disableInterstitial = config.disableInterstitial;
    dto.customNotificationRequest = config.customNotificationRequest;
    return dto;
}

ZTManager& ZTManager::Instance() {
    static ZTManager manager;
    // Registered once, on the first use of the manager. The lambda needs no capture because the
    // manager is a static.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Sdk, [] { manager.ResetForTests(); });
    return manager;
}

void ZTManager::ResetForTests() {
    CurrentLanguage = ZentrikLanguage::English;
    Config = ZentrikConfig();
    InitCount = 0;
    InitializedProgress = 0;
    _initState = EInitState::None;
    _initializedSteps.clear();
    _doneSteps.clear();
    _ads = nullptr;
    _screenLayerInit = nullptr;
}

void ZTManager::Initialize(const ZentrikConfig& config) {
    // The count rises even for refused calls: the first sees 0 and goes on, the second sees 1 and
    // stops with the count at 2. OnZentrikInitialized reports that total.
    if (InitCount++ > 0) {
        Platform::Console::LogError("Zentrik Initialize method has already been called.");
        return;
    }
    DebugService::Instance().startInitTimeStamp = ZTUtils::currentTimestamp();
    if (_screenLayerInit) _screenLayerInit();
    Config = config;
    RemoteConfigManager::Instance().InitializeLocalGameMessages(config.appKey);
    // The listener must be in place before InitIfNeeded below, or early state callbacks would find
    // nobody to receive them.
    ZentrikBridgeCallbacks::Instance().Initialize();
    auto json = Platform::RecordSerializer::ToJson(ZentrikConfigDTO::From(config));
    ZTBridgeManager::Instance().InitIfNeeded(json, ZTUtils::GetScriptingDefineSymbols());
}

void ZTManager::UpdateInitState(int number, float progress) {
    InitializedProgress = progress;
    if (number < 1 || number > 7) return;
    if (number == 6) {
        auto& bridge = ZTBridgeManager::Instance();
        bridge.TrackEvent("engine_engine", 0, 0, 0, 0, EngineVersion, "", "");
        bridge.TrackEvent("zt_version_engine", Version, 0, 0, 0, "", "", "");
        bridge.TrackEvent("zt_smart_flow", 0, 0, 0, 0, "", "", "");
    }
    if (number == 7) {
        // On the first state 7 these steps still see IsInitialized() as false, while the done
        // steps see true.
        OnZentrikInitialized();
        _initState = EInitState::Done;
        // Runs over a copy, because a step may add another one and so reallocate the list. The
        // added step is not run in this round.
        for (auto steps = _doneSteps; auto& step : steps) step();
        return;
    }
    // Shifts the native number to the enum: 1 becomes 0 (None), 4 becomes 3. A lower number after
    // 7 would take the state back from Done.
    _initState = static_cast<EInitState>(number - 1);
}

void ZTManager::OnZentrikInitialized() {
    for (auto steps = _initializedSteps; auto& step : steps) step();
    if (InitCount > 1) {
        // Straight to the platform bridge: this runs on the main thread already.
        ZentrikBridge::Instance().TrackEvent(
            "zt_engine_exception", 0, 0, 0, 0,
            "Zentrik.init() method was called " + std::to_string(InitCount) + " times.", "", "");
    }
}

void ZTManager::AddInitializedStep(std::function<void()> step) {
    // Empty functions are dropped here because calling one later would throw in the middle of the
    // round.
    if (step) _initializedSteps.push_back(std::move(step));
}

void ZTManager::AddDoneStep(std::function<void()> step) {
    if (step) _doneSteps.push_back(std::move(step));
}

}  // namespace ZentrikSdk
