#pragma once
// The game layer's answers to what the platform services ask of it, over the player's save and
// the settings hub.
#include "services/ads/AdsServiceHelper.h"
#include "services/analytics/IAnalyticsGameState.h"
#include "services/notifications/ILocalNotificationsGame.h"
#include "services/review/IAppReviewGameData.h"
#include "services/time/ITimedControllers.h"

namespace Game {

class GameFeatureRegistry;

/// Reads the save and the hub at each call, so it never holds a stale record; the timed
/// controllers are those of the current build of the game layer (none while it is not built).
/// Main thread.
class GameLayerBindings final : public ILocalNotificationsGame,
                                public IAppReviewGameData,
                                public Wendax::IAdsServiceGameData,
                                public Wendax::Analytics::IAnalyticsGameState,
                                public Wendax::ITimedControllers {
public:
    /// `features` (may be null) outlives the bindings.
    explicit GameLayerBindings(const GameFeatureRegistry* features = nullptr) : _features(features) {}

    // ILocalNotificationsGame
    const LocalNotificationsSettings* Settings() const override;
    /// The objects of the economy's recycling; none without one.
    std::optional<std::vector<RecyclingObject>> GetRecyclingObjects() const override;
    /// None without an energy controller.
    std::optional<Energy> GetEnergy() const override;

    // IAppReviewGameData
    int LevelNumber() const override;
    bool HasReviewRequests() const override;
    void SetHasReviewRequests(bool value) override;
    int ShowRateAppAfterLevel() const override;
    void ShowBanner() override;

    // IAdsServiceGameData
    int WatchedRewardedVideoCount() const override;
    void SetWatchedRewardedVideoCount(int value) override;

    // IAnalyticsGameState
    std::int32_t PlayerLevelNumber() const override { return LevelNumber(); }
    std::int32_t CompletedLevelsCount() const override;
    bool IsCloudSaveServiceEnabled() const override;
    bool IsCloudSaveActivated() const override;
    bool IsCloudSaveChangedManually() const override;
    std::optional<std::string> HouseIdForScene(const std::string&) const override { return std::nullopt; }
    bool IsHouseSold(const std::string&) const override { return false; }

    // ITimedControllers
    Wendax::ITimedController* StoreOffersHandler() override;
    Wendax::ITimedController* GameEventsController() override;
    Wendax::ITimedController* RecyclingController() override;
    Wendax::ITimedController* HouseOffersController() override;

private:
    Wendax::ITimedController* Timed(const char* name) const;

    const GameFeatureRegistry* _features;
};

}  // namespace Game
