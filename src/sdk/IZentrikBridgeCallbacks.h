#pragma once
// The native SDK's callbacks as the SDK layer receives them.
#include <string>

namespace ZentrikSdk {

/// Called on the native SDK's threads, never on the main thread.
class IZentrikBridgeCallbacks {
public:
    virtual ~IZentrikBridgeCallbacks() = default;
    virtual void OnAdShown(const std::string& type, const std::string& time, const std::string& network,
                           const std::string& creativeId) = 0;
    virtual void OnAdRevenuePaid(const std::string& type, const std::string& adRevenueInfo) = 0;
    virtual void OnAdDisplayed(const std::string& type, const std::string& adInfo) = 0;
    virtual void OnInitStateChanged(int number, float progress) = 0;
    virtual void OnNotificationTokenReceived(const std::string& token) = 0;
    virtual void OnRemoteConfigUpdated(const std::string& path) = 0;
    virtual void OnInterstitialClosed() = 0;
    virtual void OnRewardedClosed(bool rewarded) = 0;
    virtual void OnQorCatalogueShown(const std::string& placement) = 0;
};

}  // namespace ZentrikSdk
