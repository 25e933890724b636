#pragma once
// The SDK's native listener: each callback writes its log line on the native thread and moves
// its work to the main thread.
#include <functional>
#include <memory>
#include <string>

#include "sdk/IZentrikBridgeCallbacks.h"

namespace ZentrikSdk {

/// The closed ads go to the SDK manager's installed ads manager; a debug user's shown ads to the
/// debug service's ring (network and creative id "unknown" when empty).
class ZentrikBridgeCallbacks final : public IZentrikBridgeCallbacks,
                                     public std::enable_shared_from_this<ZentrikBridgeCallbacks> {
public:
    static ZentrikBridgeCallbacks& Instance();

    /// Registers the listener with the native SDK (once, at SDK start-up).
    void Initialize();

    /// The catalogue's one-shot reward: called with the placement of the next catalogue shown,
    /// then cleared. Main thread.
    static std::function<void(const std::string&)> CatalogueRewardUser;

    void OnAdShown(const std::string& type, const std::string& time, const std::string& network,
                   const std::string& creativeId) override;
    void OnAdRevenuePaid(const std::string& type, const std::string& adRevenueInfo) override;
    void OnAdDisplayed(const std::string& type, const std::string& adInfo) override;
    void OnInitStateChanged(int number, float progress) override;
    void OnNotificationTokenReceived(const std::string& token) override;
    void OnRemoteConfigUpdated(const std::string& path) override;
    void OnInterstitialClosed() override;
    void OnRewardedClosed(bool rewarded) override;
    void OnQorCatalogueShown(const std::string& placement) override;

private:
    ZentrikBridgeCallbacks() = default;
    static void OnMain(std::function<void()> work);
};

}  // namespace ZentrikSdk
