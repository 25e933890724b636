#pragma once
// The game's ads rules: its facade filters and the count of watched rewarded videos.
#include <memory>

#include "services/ads/AdsServiceConfig.h"

namespace Wendax {

/// What the ads rules change in the player's save; the game layer implements it.
class IAdsServiceGameData {
public:
    virtual ~IAdsServiceGameData() = default;
    virtual int WatchedRewardedVideoCount() const = 0;
    virtual void SetWatchedRewardedVideoCount(int value) = 0;
};

/// Static; its one state is the subscription Initialize makes. Main thread.
class AdsServiceHelper {
public:
    /// The game lets no interstitial and no banner through; rewarded videos are not filtered.
    static void Configure(AdsServiceConfig& config);
    /// Counts every watched rewarded video of the registered facade in the save. The
    /// subscription is kept until the next Initialize replaces it, so a second launch of the game
    /// layer still counts each video once. Without a facade or data it only drops the old one.
    static void Initialize(std::shared_ptr<IAdsServiceGameData> data);
};

}  // namespace Wendax
