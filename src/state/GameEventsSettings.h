#pragma once
// The settings hub's block "_gameEventsSettings": the configured game events and, by event id, their
// side features (premium daily rewards, progress levels, reward tracks, event store, house level).
// An event has a side feature exactly when its id is in that side list (or its override list).
//
// Sections: the event's own settings, the side records, the block with its id lookups, dormant
// records.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/DateTime.h"
#include "platform/data/OrderedMap.h"
#include "platform/data/RecordCodec.h"
#include "state/IAPPacksSettings.h"
#include "state/MissionLockCondition.h"
#include "state/OpenRecord.h"
#include "state/RewardSettings.h"

namespace Game {

// The event's own settings.

/// Only the developer console reads it.
enum class GameEventType : std::int32_t { Pass = 0, Event = 1 };

/// The screens and HUD elements an event has.
enum class GameEventElementType : std::uint8_t {
    None = 0,
    StartScreen = 1,
    PassScreen = 2,
    CompleteScreen = 4,
    HudButton = 8,
    HudLocationButton = 16,
    HudStoreButton = 32,
    InboxMessage = 64,
};
constexpr GameEventElementType operator|(GameEventElementType a, GameEventElementType b) {
    return static_cast<GameEventElementType>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr GameEventElementType operator&(GameEventElementType a, GameEventElementType b) {
    return static_cast<GameEventElementType>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
/// The two sets share a flag.
constexpr bool HasAnyFlag(GameEventElementType set, GameEventElementType flags) {
    return (set & flags) != GameEventElementType::None;
}

enum class GameEventDateTimeType : std::int32_t { Specific = 0, Relative = 1 };

/// A UTC calendar date and time; elements "hour", "minute", "second", "day", "month", "year".
struct SpecificDateTime {
    std::int32_t hour = 0, minute = 0, second = 0, day = 1, month = 1, year = 1;

    /// The UTC date-time; ArgumentOutOfRangeException for an impossible calendar date.
    Platform::DateTime GetDateTime() const;

    static void Describe(Platform::Members<SpecificDateTime>& m);
};

/// When an event begins: a calendar start (Specific) or `relativeTime` seconds after a reference
/// time (Relative).
struct GameEventDateTime {
    GameEventDateTimeType dateTimeType = GameEventDateTimeType::Specific;
    float relativeTime = 0.0f;
    SpecificDateTime specificTime;

    static void Describe(Platform::Members<GameEventDateTime>& m);
};

/// One configured event; the developer overrides store whole copies of it in the save.
class GameEventSettings {
public:
    const std::string& Id() const { return _id; }
    GameEventType EventType() const { return _eventType; }
    /// None: no lock (a null in the document is skipped, and nothing is written while none).
    const std::optional<MissionLockCondition>& UnlockCondition() const { return _unlockCondition; }
    const GameEventDateTime& StartDateTime() const { return _startDateTime; }
    /// Seconds from the start.
    float Duration() const { return _duration; }
    bool ContainsDownloadableContent() const { return _containsDownloadableContent; }
    GameEventElementType SupportedElements() const { return _supportedElements; }

    void SetStartDateTime(GameEventDateTime startDateTime) { _startDateTime = startDateTime; }
    void SetDuration(float duration) { _duration = duration; }
    GameEventSettings Clone() const { return *this; }

    static void Describe(Platform::Members<GameEventSettings>& m);

    std::string _id;
    GameEventType _eventType = GameEventType::Event;
    std::optional<MissionLockCondition> _unlockCondition;
    GameEventDateTime _startDateTime;
    float _duration = 0.0f;
    bool _containsDownloadableContent = false;
    GameEventElementType _supportedElements = GameEventElementType::None;
};

// The side records.

/// Premium daily rewards: `dailyRewards` all at once, every `dailyRewardsRefreshInterval` seconds.
struct GameEventPremiumSettings {
    std::string eventId;
    std::int32_t dailyRewardsRefreshInterval = 0;
    std::vector<RewardSettings> dailyRewards;

    static void Describe(Platform::Members<GameEventPremiumSettings>& m);
};

/// The points that fill one progress level.
struct SeasonPassLevelSettings {
    std::int32_t progress = 0;

    static void Describe(Platform::Members<SeasonPassLevelSettings>& m);
};

/// The progress levels of an event, index 0 first.
struct GameEventProgressSettings {
    std::string eventId;
    std::vector<SeasonPassLevelSettings> predefinedLevels;

    static void Describe(Platform::Members<GameEventProgressSettings>& m);
};

enum class GameEventRewardType : std::int32_t { None = -1, Default = 0, Premium = 1 };

struct GameEventRewardSettings {
    GameEventRewardType rewardType = GameEventRewardType::Default;
    RewardSettings reward;

    static void Describe(Platform::Members<GameEventRewardSettings>& m);
};

/// The rewards of one free slot or one level: at most one of each type.
struct GameEventLevelRewardsSettings {
    std::vector<GameEventRewardSettings> rewards;

    static void Describe(Platform::Members<GameEventLevelRewardsSettings>& m);
};

/// Free slots (claimable during the whole event) and one entry per progress level.
struct GameEventRewardsSettings {
    std::string eventId;
    std::vector<GameEventLevelRewardsSettings> freeRewards;
    std::vector<GameEventLevelRewardsSettings> levelRewards;

    static void Describe(Platform::Members<GameEventRewardsSettings>& m);
};

/// The event store and the bundle offers of the event's house.
struct GameEventStoreSettings {
    std::string eventId;
    IAPItemsPacksSettings storeSettings;
    std::vector<std::string> storeBundleOffers;
    /// The event house proposes its offers at most once while the application runs.
    bool oneTimeProposeBundleOffersBySession = false;
    std::vector<std::string> proposedBundleOffers;
    std::vector<std::string> proposedBundleOffersSupportedScenes;

    static void Describe(Platform::Members<GameEventStoreSettings>& m);
};

/// The scene of the event's house level.
struct GameEventLevelSettings {
    std::string eventId;
    std::string levelScene;

    static void Describe(Platform::Members<GameEventLevelSettings>& m);
};

/// A lookup of records by id, built from its lists on first use and kept; a copy builds its own.
/// It is rebuilt when a list it was built from changed size or place (a remote overlay).
template <class T>
class EventIdLookup {
public:
    using Map = Platform::OrderedMap<std::string, const T*>;
    EventIdLookup() = default;
    EventIdLookup(const EventIdLookup&) {}
    EventIdLookup& operator=(const EventIdLookup&) {
        _map.reset();
        return *this;
    }
    /// Base entries by strict add (a repeated id is logged and the first kept), then the
    /// overrides replace in place or append. `list` names the base list in the log.
    const Map& Get(const std::vector<T>& base, const std::vector<T>* overrides, std::string (*id)(const T&),
                   const char* list) const;

private:
    mutable std::optional<Map> _map;
    mutable const void* _builtFrom[2] = {nullptr, nullptr};
    mutable std::size_t _builtSizes[2] = {0, 0};
};

// The block.

class GameEventsSettings : public OpenRecord<GameEventsSettings> {
public:
    /// The configured events; the state sweep visits them in this order.
    const std::vector<GameEventSettings>& Events() const { return _events; }

    const EventIdLookup<GameEventSettings>::Map& EventSettingsById() const;
    const EventIdLookup<GameEventPremiumSettings>::Map& EventPremiumSettingsById() const;
    const EventIdLookup<GameEventProgressSettings>::Map& EventProgressSettingsById() const;
    const EventIdLookup<GameEventRewardsSettings>::Map& EventRewardsSettingsById() const;
    const EventIdLookup<GameEventStoreSettings>::Map& EventStoreSettingsById() const;
    const EventIdLookup<GameEventLevelSettings>::Map& EventLevelsSettingsById() const;

    static void Describe(Platform::Members<GameEventsSettings>& m);

    std::vector<GameEventSettings> _events;
    std::vector<GameEventPremiumSettings> _eventsPremiumSettings;
    std::vector<GameEventProgressSettings> _eventsProgressSettings, _overridedEventsProgressSettings;
    std::vector<GameEventRewardsSettings> _eventsRewardsSettings, _overridedEventsRewardsSettings;
    std::vector<GameEventStoreSettings> _eventsStoreSettings, _overridedEventsStoreSettings;
    std::vector<GameEventLevelSettings> _eventsLevelsSettings, _overridedEventsLevelsSettings;

private:
    EventIdLookup<GameEventSettings> _eventsById;
    EventIdLookup<GameEventPremiumSettings> _premiumById;
    EventIdLookup<GameEventProgressSettings> _progressById;
    EventIdLookup<GameEventRewardsSettings> _rewardsById;
    EventIdLookup<GameEventStoreSettings> _storeById;
    EventIdLookup<GameEventLevelSettings> _levelsById;
};

/// The entry for `id` in a lookup, or null.
template <class T>
const T* FindById(const Platform::OrderedMap<std::string, const T*>& map, const std::string& id) {
    const auto found = map.find(id);
    return found == map.end() ? nullptr : found->second;
}

// Dormant records: declared for the stored forms, used by no operation.

struct GameEventProgressLevelSettings {
    std::int32_t progress = 0;
    static void Describe(Platform::Members<GameEventProgressLevelSettings>& m);
};

struct SeasonPassSettings : GameEventSettings {
    std::vector<SeasonPassLevelSettings> _predefinedLevels;
    static void Describe(Platform::Members<SeasonPassSettings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::SpecificDateTime);
PLATFORM_EXTERN_RECORD_CODEC(Game::GameEventDateTime);
PLATFORM_EXTERN_RECORD_CODEC(Game::GameEventSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::GameEventPremiumSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::SeasonPassLevelSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::GameEventProgressSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::GameEventRewardSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::GameEventLevelRewardsSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::GameEventRewardsSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::GameEventStoreSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::GameEventLevelSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::GameEventsSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::GameEventProgressLevelSettings);
PLATFORM_EXTERN_RECORD_CODEC(Game::SeasonPassSettings);
