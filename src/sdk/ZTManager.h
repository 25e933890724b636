#pragma once
// The SDK manager: start-up of the SDK, its initialisation state machine and the state the facade
// reads. Main thread.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sdk/EInitState.h"
#include "sdk/IZentrikAdsManager.h"
#include "sdk/ZentrikConfig.h"
#include "sdk/ZentrikLanguage.h"

namespace ZentrikSdk {

class ZTManager {
public:
    /// The SDK's version number.
    static constexpr std::int32_t Version = 2025033100;
    /// The engine's version, sent with "engine_engine".
    static constexpr const char* EngineVersion = "headless-1.0";

    static ZTManager& Instance();

    /// The language the remote messages are in; set whenever the message table is rebuilt.
    ZentrikLanguage CurrentLanguage = ZentrikLanguage::English;
    /// Defaults until the first Initialize.
    ZentrikConfig Config;
    std::int32_t InitCount = 0;
    /// The progress the native SDK last reported (its own range).
    float InitializedProgress = 0;

    EInitState InitState() const { return _initState; }
    bool IsInitialized() const { return _initState == EInitState::Done; }

    /// Starts the SDK once: loads the embedded messages, registers the callback listener and
    /// sends the configuration to the native SDK. Later calls are refused and counted.
    void Initialize(const ZentrikConfig& config);
    /// A native state callback (numbers 1...7 map to None...Done, others only move the progress).
    void UpdateInitState(int number, float progress);

    /// Steps of later SDK parts: run on every native state 7, before the state becomes Done
    /// (the frame-rate reporting), and after it (the cross-promotion start).
    void AddInitializedStep(std::function<void()> step);
    void AddDoneStep(std::function<void()> step);

    /// The SDK's own screen layer, made ready by Initialize before anything else (its root, and
    /// its screens once a scene is there). Empty uninstalls.
    void InstallScreenLayer(std::function<void()> init) { _screenLayerInit = std::move(init); }
    bool HasScreenLayer() const { return static_cast<bool>(_screenLayerInit); }

    /// The ads manager the ads calls go to (not owned; it must outlive the installation, or be
    /// replaced first). Null uninstalls.
    void InstallAdsManager(IZentrikAdsManager* ads) { _ads = ads; }
    bool HasAdsManager() const { return _ads != nullptr; }

    // Ads, forwarded to the installed manager. Without one each call writes an engine error and
    // answers as for an ad that is not available: false, a rewarded callback with false. A kind
    // the debug service switched off (BannerDisabled, InterstitialDisabled, RewardedDisabled) is
    // not shown: the banner stays hidden, the others answer available and close at once (a
    // rewarded one as watched).
    /// Nothing before the SDK is initialised.
    void ShowBanner();
    /// Nothing before the SDK is initialised.
    void HideBanner();
    bool IsInterstitialAvailable(const std::string& place, int countdown);
    bool IsInterstitialWithCustomPopup(const std::string& place);
    bool ShowInterstitial(const std::string& place, bool showPopup, int countdown, InterstitialCloseCallback onClose);
    bool IsRewardedAvailable(const std::string& place);
    bool IsRewardedPlacementAvailable(const std::string& place);
    void ShowRewarded(const std::string& place, RewardedCloseCallback onClose);
    /// The native SDK's closed reports (main thread).
    void OnInterstitialClosed();
    void OnRewardedClosed(bool rewarded);

    /// Tests: back to a manager that was never initialised, with no ads manager installed.
    void ResetForTests();

private:
    ZTManager() = default;
    void OnZentrikInitialized();
    /// The installed ads manager, or null after an engine error naming the operation.
    IZentrikAdsManager* Ads(const char* operation) const;

    EInitState _initState = EInitState::None;
    IZentrikAdsManager* _ads = nullptr;
    std::function<void()> _screenLayerInit;
    std::vector<std::function<void()>> _initializedSteps;
    std::vector<std::function<void()>> _doneSteps;
};

}  // namespace ZentrikSdk
