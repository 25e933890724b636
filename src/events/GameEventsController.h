#pragma once
// The calendar of timed game events over the save's "GameEventsData" and the hub's
// "_gameEventsSettings": on the network clock it begins each configured event inside its window
// once its missions lock matches, moves begun events through their states, completes them with
// what the player earned, and tells its listeners. Events also carry progress levels filled with
// points, reward tracks with free slots and one entry per level, and premium daily rewards that
// come back on a fixed interval.
//
// Timers: one pending state pass waits for the nearest deadline (a start, an end, a new event's
// end) and one pending premium pass for the nearest refresh time; each new pass replaces the
// pending one of its kind.
//
// Sections: life and timers, queries, state changes, the house level, view content, views,
// elements, screens, offers, progress, rewards, premium daily rewards, developer overrides.
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "assets/BundlesLibrary.h"
#include "events/GameEventsLinks.h"
#include "events/GameEventsViewLibrary.h"
#include "map/PendingDelay.h"
#include "platform/core/Event.h"
#include "platform/data/DateTime.h"
#include "platform/math/Vector3.h"
#include "platform/runtime/Cancellation.h"
#include "services/time/ITimedControllers.h"
#include "state/GameEventsData.h"
#include "state/GameEventsSettings.h"

namespace Platform {
class Scene;
}

namespace Game {

class IEntity;

/// Made by each build of the game layer over the save's record and the hub's block, which outlive
/// it. Main thread.
class GameEventsController final : public Wendax::ITimedController, public IGameEventsContent {
public:
    using State = GameEvent::State;
    /// A reward of a slot or level: (index, type).
    using RewardRef = std::pair<std::int32_t, GameEventRewardType>;

    /// Indexes the saved records (a repeated id is logged and leaves the list), listens to mission
    /// completions, then runs the first state and premium passes.
    GameEventsController(GameEventsData& data, const GameEventsSettings& settings);
    ~GameEventsController() override;
    GameEventsController(const GameEventsController&) = delete;
    GameEventsController& operator=(const GameEventsController&) = delete;

    /// The controller of the game layer's current build (the last one made and not disposed); null
    /// while there is none. The HUD and the screens reach the model through it.
    static GameEventsController* Current();

    // Life and timers.
    /// Stops both timers and every subscription; Sync does nothing afterwards.
    void Dispose();
    bool IsDisposed() const { return _disposed; }
    /// The state pass, then the premium pass.
    void Sync(bool interrupt) override;
    /// One state pass and the next state delay; without a synchronised clock nothing. An event
    /// that fails in the pass (a bad date, a saved state out of range, downloadable content
    /// without view settings) is logged and passed over; the rest of the pass goes on.
    void SyncEvents(bool interrupt);
    /// One premium pass and the next premium delay.
    void SyncEventsPremium(bool interrupt);
    /// The network clock is synchronised.
    bool IsActive() const;
    bool IsEventsSynced() const { return _isEventsSynced; }
    void SetIsEventsSynced(bool value);
    bool HasPendingEventsDelay() const { return _eventsDelay.IsPending(); }
    bool HasPendingPremiumDelay() const { return _premiumDelay.IsPending(); }

    Platform::Event<const GameEvent&>& EventStateChanged() { return _eventStateChanged; }
    Platform::Event<const GameEventsController&>& EventsSynced() { return _eventsSynced; }
    Platform::Event<const GameEvent&>& EventNewStateChanged() { return _eventNewStateChanged; }

    // Queries.
    std::list<GameEvent>& ActiveEvents() const { return _data.ActiveEvents; }
    const std::map<std::string, GameEvent*>& ActiveEventsById() const { return _activeEventsById; }
    GameEvent* FindEvent(const std::string& eventId) const;
    /// KeyNotFoundException for an id with no configured event.
    const GameEventSettings& GetEventSettings(const std::string& eventId) const;
    /// The developer list in development builds, else the configured events.
    const std::vector<GameEventSettings>& GetEvents() const;
    /// In progress with their view content, in list order; records of events no longer
    /// configured count as not running.
    std::vector<GameEvent*> GetActiveEvents() const;
    bool IsEventActive(const std::string& eventId) const;
    std::int32_t GetNewEventsCount() const;
    void SetEventIsNew(GameEvent& gameEvent, bool isNew);
    /// The start plus the duration; the minimum date without a record (or a configured event).
    Platform::DateTime GetEventEndTime(const std::string& eventId) const;
    /// Specific: the calendar start; Relative: `relativeDateTime` plus the relative seconds (none
    /// without a reference).
    std::optional<Platform::DateTime> GetEventStartTime(const GameEventDateTime& dateTimeSettings,
                                                        std::optional<Platform::DateTime> relativeDateTime) const;
    bool IsEventStateAvailable(const std::string& eventId, State state) const;
    bool IsEventSupportElement(const std::string& eventId, GameEventElementType elementType) const;

    // State changes.
    void SetEventState(GameEvent& gameEvent, State state, bool sync);
    void TryStartEvent(const std::string& eventId);
    void StartEvent(GameEvent& gameEvent, bool sync);
    void TryCompleteEvent(const std::string& eventId);
    /// Grants what was earned, reports "event_end", drops the record and counts the id completed;
    /// a completed Pass also writes the pass date and "CompletedPasses".
    void CompleteEvent(GameEvent& gameEvent, bool sync);
    void TryShowStartEventScreen(const GameEvent& gameEvent);
    void TryShowStartEventScreen(const std::string& eventId);
    void TryShowCompleteEventScreen(const GameEvent& gameEvent);
    void TrackStartGameEventScreenClosed(const std::string& eventId);

    // The house level.
    const GameEventLevelSettings* GetEventLevelSettings(const std::string& eventId) const;
    /// The id of the first event whose house level is that scene; empty for none.
    std::string GetEventIdForLevelScene(const std::string& levelScene) const;
    /// The event id of the scene when that event is active; empty otherwise.
    std::string GetActiveEventIdForLevelScene(const std::string& sceneName) const;
    bool IsEventLevelScene(const std::string& sceneName) const { return !GetActiveEventIdForLevelScene(sceneName).empty(); }
    /// Starts the event's house level (not awaited), unloading the open map screen's scene.
    void TryOpenEventLevel(const GameEvent& gameEvent, const std::string& source);
    void TryOpenEventLevel(const GameEvent& gameEvent, const std::string& source, Platform::Scene* scene);

    // View content: an event with downloadable content counts as running only once its view
    // content is loaded, and that is loaded only once its house level's bundle is on the device.
    bool IsEventContentDownloadable(const std::string& eventId) const;
    /// No house level, or the bundle holding its scene is downloaded (no bundle registry: true).
    bool IsEventContentDownloaded(const std::string& eventId) const;
    /// No downloadable content, or its content is loaded.
    bool IsEventContentAvailable(const std::string& eventId) const;
    std::shared_ptr<GameEventViewContent> GetEventViewContent(const std::string& eventId) const;
    /// Begins loading the view content once the house bundle is here, once per run: a failed load
    /// is logged and not retried. Its arrival resyncs and raises EventStateChanged.
    void TryDownloadEventViewContent(const std::string& eventId);
    bool IsEventWaitingContentLoading(const std::string& eventId) const { return _waitingContentLoadingEvents.contains(eventId); }
    void AddWaitingContentLoadingEvent(const std::string& eventId) { _waitingContentLoadingEvents.insert(eventId); }
    void RemoveWaitingContentLoadingEvent(const std::string& eventId) { _waitingContentLoadingEvents.erase(eventId); }
    /// TryDownloadEventViewContent for every waiting event; run at each bundle report.
    void SyncEventsContentLoadingState();
    /// Whether the event's content bundle should be on the device now; false for an id no event
    /// configures.
    bool IsEventContentShouldBeDownloaded(const std::string& eventId) const override;

    /// How view content is loaded: by default the view settings' own load.
    using ViewContentLoader = std::function<Platform::Task<std::shared_ptr<GameEventViewContent>>(
        const GameEventViewSettings& settings, Platform::CancellationToken token)>;
    static void SetViewContentLoader(ViewContentLoader loader);

    // Views: the loaded content's templates by name; empty (or null) while it is not loaded.
    const GameEventViewSettings* GetEventViewSettings(const std::string& eventId) const;
    std::string GetEventHudLevelControl(const std::string& eventId) const;
    std::string GetEventHudButtonView(const std::string& eventId) const;
    std::string GetEventHudStoreButtonView(const std::string& eventId) const;
    std::string GetEventInboxMessageView(const std::string& eventId) const;
    std::string GetEventResourceView(const std::string& eventId) const;
    std::string GetEventResourceView3D(const std::string& eventId) const;
    const BundleOfferViewDescriptor* GetEventOfferViewDescriptor(const std::string& eventId, const std::string& offerId) const;

    // Elements.
    /// Running, and for exactly HudButton or HudStoreButton its pass screen was shown once.
    bool IsEventElementAvailable(const std::string& eventId, GameEventElementType elementType) const;
    bool IsEventInboxMessageAvailable(const std::string& eventId) const;

    // Screens: opened through GameEventsLinks; an event without view settings opens none and its
    // callback is not called.
    /// Queues the pass screen in the event's house when it runs and was never shown.
    void ProposeEventPassScreenIfNeeded(const std::string& eventId, Platform::Scene* sourceScene = nullptr);
    void SetEventPassScreenProposed(GameEvent& gameEvent, bool isProposed);
    void ShowStartEventScreen(const std::string& eventId, std::function<void()> callback);
    void ShowCompleteEventScreen(const std::string& eventId, std::function<void()> callback);
    /// Clears IsNew, opens the pass screen and reports "event_pass_open", whether it opened or not.
    void ShowEventScreen(const std::string& eventId, Platform::Scene* sourceScene, std::function<void()> callback);
    /// Opens the pass screen only; its closing marks the pass screen proposed.
    void ShowEventScreen(GameEvent& gameEvent, Platform::Scene* sourceScene, std::function<void()> callback);
    /// The packs screen over the event's store packs; reports "event_shop_open".
    void ShowEventStoreScreen(const std::string& eventId, const std::string& actionSource, ActionInitiator actionInitiator);

    Platform::Event<const GameEvent&, bool>& EventPassScreenProposed() { return _passScreenProposed; }

    // Offers.
    const GameEventStoreSettings* GetEventStoreSettings(const std::string& eventId) const;
    /// The distinct offers of the store, the proposals and the store's bundles, first place kept;
    /// empty without store settings.
    std::vector<std::string> GetEventBundlesOffers(const std::string& eventId) const;
    /// The store's timed packs, in list order; empty without store settings.
    std::vector<const IAPStoreProductSettings*> GetEventFreeOffers(const std::string& eventId) const;
    /// Every offer linked to an event, in the events' order; built on first use. An offer of two
    /// events is logged and stays the first one's.
    const std::vector<std::string>& EventsOffers() const;
    bool IsEventOffer(const std::string& offerId) const;
    /// KeyNotFoundException for an offer no event links.
    const std::string& GetLinkedEvent(const std::string& bundleId) const;
    /// Scene name to the events proposing offers there; built on first use.
    const std::map<std::string, std::set<std::string>>& EventIdsByScenes() const;
    /// Queues each proposed offer of the scene's running events at the event house, priority -16.
    void ProposeEventOffersIfNeeded(const std::string& sceneName);

    // Progress.
    const GameEventProgressSettings* GetEventProgressSettings(const std::string& eventId) const;
    /// ArgumentException without progress settings.
    std::int32_t GetEventProgressMaxLevel(const std::string& eventId) const;
    /// From the shown pair; -1 for none. ArgumentException without progress settings or record.
    std::int32_t GetEventReachedLevel(const std::string& eventId) const;
    /// The same from the actual pair.
    std::int32_t GetEventActualReachedLevel(const std::string& eventId) const;
    /// Adds points, carried over into the next levels; points beyond the last level are dropped.
    void ChangeEventProgressValue(const std::string& eventId, std::int32_t value, bool notify);
    void PlayChangeEventProgressValueFeedback(const std::string& eventId, std::int32_t resourcesCount,
                                              Platform::Vector3 sourcePosition);
    void RaiseEventProgressChanged(const GameEvent& gameEvent);
    void SyncEventProgress(GameEvent& gameEvent);
    std::int32_t GetEventProgressNotificationsCount(const GameEvent& gameEvent) const;
    std::int32_t GetEventNotificationsCount(const std::string& eventId) const;
    bool IsEventNotificationActive(const std::string& eventId) const;

    Platform::Event<const GameEvent&, std::int32_t, Platform::Vector3>& EventProgressChangedWithFeedback() {
        return _progressChangedWithFeedback;
    }
    Platform::Event<const GameEventsController&, const GameEvent&>& EventProgressChanged() { return _progressChanged; }
    Platform::Event<const GameEventsController&, const GameEvent&>& EventProgressSynced() { return _progressSynced; }

    // Rewards.
    const GameEventRewardsSettings* GetEventRewardsSettings(const std::string& eventId) const;
    /// ArgumentException for a type other than Default and Premium.
    bool IsEventRewardTypeUnlocked(const GameEvent& gameEvent, GameEventRewardType rewardType) const;
    bool IsEventRewardClaimed(const GameEvent& gameEvent, std::int32_t rewardIdx, bool isFree, GameEventRewardType rewardType) const;
    /// Gives one unclaimed reward and marks it claimed; a reward already claimed gives nothing.
    void ClaimEventReward(GameEvent& gameEvent, IEntity& entityReward, std::int32_t rewardIdx, bool isFree,
                          GameEventRewardType rewardType);
    /// Everything earned and unclaimed: the free slots, and the levels up to the reached level of the
    /// actual pair (without progress settings the free slots only).
    void ClaimAllAvailableRewards(const GameEvent& gameEvent);
    std::optional<RewardRef> GetFirstNotClaimedFreeReward(const GameEvent& gameEvent) const;
    bool IsAnyNotClaimedFreeReward(const GameEvent& gameEvent) const;
    bool IsAnyNotClaimedFreeReward(const GameEvent& gameEvent, const GameEventRewardsSettings& rewardsSettings,
                                   bool isPremiumActivated) const;
    std::optional<RewardRef> GetLastNotClaimedReward(const GameEvent& gameEvent) const;
    bool IsAnyNotClaimedReward(const GameEvent& gameEvent) const;
    bool IsAnyNotClaimedReward(const GameEvent& gameEvent, const GameEventRewardsSettings& rewardsSettings,
                               bool isPremiumActivated) const;
    bool IsAnyNotClaimedReward(const std::string& eventId) const;
    void SyncEventRewardsProgress(GameEvent& gameEvent, std::int32_t rewardsLevel);
    bool IsClaimFreeRewardTutorialAvailable(const GameEvent& gameEvent) const;
    bool IsClaimRewardTutorialAvailable(const GameEvent& gameEvent) const;
    bool IsClaimFreeRewardTutorialCompleted() const { return _data.IsClaimFreeRewardTutorialCompleted; }
    void SetClaimFreeRewardTutorialCompleted(bool value) { _data.IsClaimFreeRewardTutorialCompleted = value; }
    bool IsClaimFirstRewardTutorialCompleted() const { return _data.IsClaimFirstRewardTutorialCompleted; }
    void SetClaimFirstRewardTutorialCompleted(bool value) { _data.IsClaimFirstRewardTutorialCompleted = value; }

    Platform::Event<const GameEvent&>& EventRewardClaimed() { return _rewardClaimed; }

    // Premium daily rewards.
    const GameEventPremiumSettings* GetEventPremiumSettings(const std::string& eventId) const;
    bool IsEventPremiumActivated(const std::string& eventId) const;
    /// The start plus the next whole multiple of the interval after `currentDateTime`.
    static Platform::DateTime GetEventPremiumDailyRewardsRefreshDateTime(const GameEvent& gameEvent,
                                                                         Platform::DateTime currentDateTime,
                                                                         const GameEventPremiumSettings& premiumSettings);
    /// Gives the daily rewards while one is available (nothing otherwise). ArgumentException without
    /// premium settings or record.
    void ClaimPremiumDailyRewards(const std::string& eventId, const std::string& placement);

    Platform::Event<const GameEvent&>& PremiumDailyRewardsRefreshed() { return _premiumRefreshed; }
    Platform::Event<const GameEvent&, bool>& PremiumStateChanged() { return _premiumStateChanged; }

    // Developer overrides: development builds move events, end them and change their progress;
    // a moved event is kept as a settings copy in the save's "DebugData" and laid over the
    // configured one at construction. Player builds keep the saved copies but apply none.
    static bool IsDevelopmentBuild();
    /// The configured events, each moved one replaced by its copy; built on first use.
    const std::vector<GameEventSettings>& GetDebugEvents() const;
    /// Lays the saved copies over the lookups (development builds only).
    void DebugModifyEventsSettingsIfNeeded();
    /// Moves the event to a calendar start and a duration; its record, progress and claims go
    /// without a grant, and it may begin again. KeyNotFoundException for an id not configured.
    void ModifyGameEvent(const std::string& eventId, Platform::DateTime startDateTime, float duration);
    /// Undoes every move: moved events with records complete (granting what was earned) and may
    /// begin again under their configured dates.
    void ResetAllModifiedEvents();
    /// Ends a begun event now: to its complete screen when it has one, else completed.
    void ForceStopGameEvent(const std::string& eventId);
    /// The three resets do nothing for an event without progress settings (the premium pass
    /// still runs).
    void ResetEventProgress(const std::string& eventId);
    void ResetEventRewardsProgress(const std::string& eventId);
    void ResetEventPremium(const std::string& eventId);
    /// Moves the actual level by `value`; past the last level it stands full there, else at 0 points.
    void ChangeEventProgressLevel(const std::string& eventId, std::int32_t value, bool notify);

    GameEventsData& Data() const { return _data; }
    const GameEventsSettings& Settings() const { return _settings; }

private:
    /// The events' own failures inside a pass: the event is logged and passed over.
    void InternalSyncEvents(Platform::DateTime now, double& minInterval);
    void SyncEvent(const GameEventSettings& settings, Platform::DateTime now, double& minInterval);
    void BeginEvent(const GameEventSettings& settings, Platform::DateTime start, double& minInterval);
    /// The start of an event without a record, or none while it has no reference time.
    std::optional<Platform::DateTime> PendingStart(const GameEventSettings& settings) const;
    /// The event's settings: its moved copy in development builds, else the configured one; null
    /// for an id not configured.
    const GameEventSettings* FindSettings(const std::string& eventId) const;
    void EnsureContent(const std::string& eventId);
    void LoadViewContent(const std::string& eventId, const GameEventViewSettings& view);
    void OpenScreen(GameEventScreenKind kind, const std::string& sceneName, const std::string& eventId,
                    Platform::Scene* sourceScene, std::function<void()> closed);
    void BuildOffers() const;
    void TrackStartGameEventState(GameEvent& gameEvent, State state);
    void QueueScreen(const char* actionName, const std::string& eventId);
    void StartEventsDelay(double seconds);
    void StartPremiumDelay(double seconds);
    /// Reached level of a pair: the level when it is the last one and full, else the one below.
    std::int32_t ReachedLevel(const GameEventProgressSettings& settings, std::int32_t level, std::int32_t points) const;
    bool Counts(const GameEventRewardSettings& reward, bool isPremiumActivated) const;
    /// The first counting, unclaimed reward of the slots or levels 0 to `last`, walked upwards or,
    /// `fromLast`, downwards.
    std::optional<RewardRef> FindNotClaimedReward(const GameEvent& gameEvent, const std::vector<GameEventLevelRewardsSettings>& list,
                                                  std::int32_t last, bool isFree, bool isPremiumActivated, bool fromLast) const;
    void RemoveRecord(const GameEvent& gameEvent);
    const GameEventRewardsSettings& RequireRewards(const GameEvent& gameEvent) const;
    Platform::DateTime Now() const;

    GameEventsData& _data;
    const GameEventsSettings& _settings;
    std::map<std::string, GameEvent*> _activeEventsById;
    std::set<std::string> _waitingContentLoadingEvents;
    std::map<std::string, GameEventDownloadableViewContent> _eventViewContents;
    /// Events whose premium interval was logged as unusable.
    std::set<std::string> _badPremiumIntervals;
    PendingDelay _eventsDelay;
    PendingDelay _premiumDelay;
    Platform::CancellationTokenSource _contentCancellation;
    /// The developer list, and the moved events' copies by id.
    mutable std::optional<std::vector<GameEventSettings>> _eventSettingsList;
    std::map<std::string, GameEventSettings> _eventOverrides;
    mutable std::optional<std::vector<std::string>> _eventsOffers;
    mutable std::map<std::string, std::string> _eventIdsByOfferId;
    mutable std::optional<std::map<std::string, std::set<std::string>>> _eventIdsByScenes;
    Platform::Subscription _missionCompleted;
    Platform::Subscription _bundleDownloaded;
    bool _isEventsSynced = false;
    bool _disposed = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    Platform::Event<const GameEvent&> _eventStateChanged;
    Platform::Event<const GameEventsController&> _eventsSynced;
    Platform::Event<const GameEvent&> _eventNewStateChanged;
    Platform::Event<const GameEvent&, std::int32_t, Platform::Vector3> _progressChangedWithFeedback;
    Platform::Event<const GameEventsController&, const GameEvent&> _progressChanged;
    Platform::Event<const GameEventsController&, const GameEvent&> _progressSynced;
    Platform::Event<const GameEvent&> _rewardClaimed;
    Platform::Event<const GameEvent&> _premiumRefreshed;
    Platform::Event<const GameEvent&, bool> _premiumStateChanged;
    Platform::Event<const GameEvent&, bool> _passScreenProposed;
};

}  // namespace Game
