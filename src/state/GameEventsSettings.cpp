/*
 * Maps the game event settings to their stored element names and answers lookups of them by event
 * id. Each Describe pairs names with members, and the codec lines at the end cover the same
 * records. The ById methods pass their base list, an override list where there is one, and an id
 * reader to EventIdLookup::Get, which builds a map on first use and keeps it. The map's values
 * point into the lists of GameEventsSettings, so those lists own the entries and a result must not
 * outlive them.
 */
#include "state/GameEventsSettings.h"

#include "platform/core/Console.h"
#include "platform/data/Members.h"
#include "state/LenientConverter.h"

namespace Game {

// The constructor takes the year first, while the record declares and stores the hour first, so
// the arguments must keep this order. A record left at its defaults is a valid date: 1 January of
// year 1, 00:00:00 UTC.
Platform::DateTime SpecificDateTime::GetDateTime() const {
    return Platform::DateTime(year, month, day, hour, minute, second, Platform::DateTimeKind::Utc);
}

// The quoted names are the stored form and the member pointers the code's side. A member can be
// renamed freely, but changing a quoted name cuts the link to documents already written with it.
void SpecificDateTime::Describe(Platform::Members<SpecificDateTime>& m) {
    using S = SpecificDateTime;
    m.Field("hour", &S::hour)
        .Field("minute", &S::minute)
        .Field("second", &S::second)
        .Field("day", &S::day)
        .Field("month", &S::month)
        .Field("year", &S::year);
}

void GameEventDateTime::Describe(Platform::Members<GameEventDateTime>& m) {
    using S = GameEventDateTime;
    m.Field("dateTimeType", &S::dateTimeType).Field("relativeTime", &S::relativeTime).Field("specificTime", &S::specificTime);
}

void GameEventSettings::Describe(Platform::Members<GameEventSettings>& m) {
    using S = GameEventSettings;
    // OmitWhenNone belongs to the field declared just before it, so it must stay directly behind
    // "_unlockCondition". These names also matter for player saves, because GameEventDebugData
    // stores whole GameEventSettings records there.
    m.Field("_id", &S::_id)
        .Field("_eventType", &S::_eventType)
        .Field("_unlockCondition", &S::_unlockCondition)
        .OmitWhenNone()
        .Field("_startDateTime", &S::_startDateTime)
        .Field("_duration", &S::_duration)
        .Field("_containsDownloadableContent", &S::_containsDownloadableContent)
        .Field("_supportedElements", &S::_supportedElements);
}

void GameEventPremiumSettings::Describe(Platform::Members<GameEventPremiumSettings>& m) {
    using S = GameEventPremiumSettings;
    m.Field("eventId", &S::eventId)
        .Field("dailyRewardsRefreshInterval", &S::dailyRewardsRefreshInterval)
        .Field("dailyRewards", &S::dailyRewards);
}

void SeasonPassLevelSettings::Describe(Platform::Members<SeasonPassLevelSettings>& m) {
    m.Field("progress", &SeasonPassLevelSettings::progress);
}

void GameEventProgressSettings::Describe(Platform::Members<GameEventProgressSettings>& m) {
    m.Field("eventId", &GameEventProgressSettings::eventId).Field("predefinedLevels", &GameEventProgressSettings::predefinedLevels);
}

void GameEventRewardSettings::Describe(Platform::Members<GameEventRewardSettings>& m) {
    m.Field("rewardType", &GameEventRewardSettings::rewardType).Field("reward", &GameEventRewardSettings::reward);
}

void GameEventLevelRewardsSettings::Describe(Platform::Members<GameEventLevelRewardsSettings>& m) {
    m.Field("rewards", &GameEventLevelRewardsSettings::rewards);
}

void GameEventRewardsSettings::Describe(Platform::Members<GameEventRewardsSettings>& m) {
    using S = GameEventRewardsSettings;
    m.Field("eventId", &S::eventId).Field("freeRewards", &S::freeRewards).Field("levelRewards", &S::levelRewards);
}

void GameEventStoreSettings::Describe(Platform::Members<GameEventStoreSettings>& m) {
    using S = GameEventStoreSettings;
    m.Field("eventId", &S::eventId)
        .Field("storeSettings", &S::storeSettings)
        .Field("storeBundleOffers", &S::storeBundleOffers)
        .Field("oneTimeProposeBundleOffersBySession", &S::oneTimeProposeBundleOffersBySession)
        .Field("proposedBundleOffers", &S::proposedBundleOffers)
        .Field("proposedBundleOffersSupportedScenes", &S::proposedBundleOffersSupportedScenes);
}

void GameEventLevelSettings::Describe(Platform::Members<GameEventLevelSettings>& m) {
    m.Field("eventId", &GameEventLevelSettings::eventId).Field("levelScene", &GameEventLevelSettings::levelScene);
}

// Returns the kept map while the lists look unchanged and otherwise builds a new one. The body
// stands in this source file, so the template is instantiated by the ById methods below and other
// code reaches it through them. The map members are mutable because building happens inside const
// calls.
template <class T>
const typename EventIdLookup<T>::Map& EventIdLookup<T>::Get(const std::vector<T>& base, const std::vector<T>* overrides,
                                                  std::string (*id)(const T&), const char* list) const {
    // The address and length of each list serve as its fingerprint. Comparing them costs the same
    // however long the lists are, but entries are not looked into: an id edited in place does not
    // cause a rebuild.
    const void* from[2] = {base.data(), overrides ? overrides->data() : nullptr};
    const std::size_t sizes[2] = {base.size(), overrides ? overrides->size() : 0};
    // The test of _map comes first because the initial fingerprint, null and 0, can equal that of
    // empty lists. Without it, a first call on empty lists could dereference an optional that
    // holds nothing.
    if (_map && from[0] == _builtFrom[0] && from[1] == _builtFrom[1] && sizes[0] == _builtSizes[0] && sizes[1] == _builtSizes[1])
        return *_map;
    // Built aside, with the fingerprint stored only after both loops. If an exception ends the
    // build early, the old fingerprint remains and the next call tries again.
    Map map;
    for (const auto& entry : base) {
        // A repeated id would hide the rest of the list behind a failed build: the first stays.
        if (!map.try_emplace(id(entry), &entry).second)
            Platform::Console::LogError("Game events: the id '" + id(entry) + "' is listed twice in " + list +
                                        "; the first entry is kept.");
    }
    // Overrides come second because they must find the base entries in place. Base a, b with
    // overrides b2, c, where b2 has the id of b, gives a, b2, c. Among overrides that share an id
    // the last one wins and nothing is logged, the reverse of the base list.
    if (overrides)
        for (const auto& entry : *overrides) map.insert_or_assign(id(entry), &entry);
    for (int i = 0; i < 2; ++i) {
        _builtFrom[i] = from[i];
        _builtSizes[i] = sizes[i];
    }
    // This destroys the previous map, so a reference returned by an earlier call ends with the
    // rebuild. Callers should ask again instead of keeping it.
    return _map.emplace(std::move(map));
}

namespace {

// Reads the id of the side records, which share the member name eventId. The event's own settings
// call it _id and therefore need SettingsIdOf.
template <class T>
std::string EventIdOf(const T& entry) {
    return entry.eventId;
}
std::string SettingsIdOf(const GameEventSettings& entry) { return entry._id; }

}  // namespace

// Events and premium records have no override list, hence the null; Get treats it as a list of
// length 0.
const EventIdLookup<GameEventSettings>::Map& GameEventsSettings::EventSettingsById() const {
    return _eventsById.Get(_events, nullptr, &SettingsIdOf, "_events");
}
const EventIdLookup<GameEventPremiumSettings>::Map& GameEventsSettings::EventPremiumSettingsById() const {
    return _premiumById.Get(_eventsPremiumSettings, nullptr, &EventIdOf<GameEventPremiumSettings>, "_eventsPremiumSettings");
}
const EventIdLookup<GameEventProgressSettings>::Map& GameEventsSettings::EventProgressSettingsById() const {
    // The override list is passed by address and may be empty, in which case the map holds the
    // base entries alone. Only the base list's name is passed, since repeated ids are logged for
    // that list only.
    return _progressById.Get(_eventsProgressSettings, &_overridedEventsProgressSettings, &EventIdOf<GameEventProgressSettings>,
                             "_eventsProgressSettings");
}
const EventIdLookup<GameEventRewardsSettings>::Map& GameEventsSettings::EventRewardsSettingsById() const {
    return _rewardsById.Get(_eventsRewardsSettings, &_overridedEventsRewardsSettings, &EventIdOf<GameEventRewardsSettings>,
                            "_eventsRewardsSettings");
}
const EventIdLookup<GameEventStoreSettings>::Map& GameEventsSettings::EventStoreSettingsById() const {
    return _storeById.Get(_eventsStoreSettings, &_overridedEventsStoreSettings, &EventIdOf<GameEventStoreSettings>,
                          "_eventsStoreSettings");
}
const EventIdLookup<GameEventLevelSettings>::Map& GameEventsSettings::EventLevelsSettingsById() const {
    return _levelsById.Get(_eventsLevelsSettings, &_overridedEventsLevelsSettings, &EventIdOf<GameEventLevelSettings>,
                           "_eventsLevelsSettings");
}

// The ten lists are stored, but the six lookups are not declared here: they are derived from the
// lists and hold addresses, which mean nothing in a document. A new list needs its own
// LenientConverter to get the same treatment of bad entries.
void GameEventsSettings::Describe(Platform::Members<GameEventsSettings>& m) {
    using S = GameEventsSettings;
    // Entry by entry: a bad event or side record is logged with its path and left out.
    m.Field("_events", &S::_events, LenientConverter<std::vector<GameEventSettings>>{})
        .Field("_eventsPremiumSettings", &S::_eventsPremiumSettings, LenientConverter<std::vector<GameEventPremiumSettings>>{})
        .Field("_eventsProgressSettings", &S::_eventsProgressSettings, LenientConverter<std::vector<GameEventProgressSettings>>{})
        .Field("_overridedEventsProgressSettings", &S::_overridedEventsProgressSettings,
               LenientConverter<std::vector<GameEventProgressSettings>>{})
        .Field("_eventsRewardsSettings", &S::_eventsRewardsSettings, LenientConverter<std::vector<GameEventRewardsSettings>>{})
        .Field("_overridedEventsRewardsSettings", &S::_overridedEventsRewardsSettings,
               LenientConverter<std::vector<GameEventRewardsSettings>>{})
        .Field("_eventsStoreSettings", &S::_eventsStoreSettings, LenientConverter<std::vector<GameEventStoreSettings>>{})
        .Field("_overridedEventsStoreSettings", &S::_overridedEventsStoreSettings,
               LenientConverter<std::vector<GameEventStoreSettings>>{})
        .Field("_eventsLevelsSettings", &S::_eventsLevelsSettings, LenientConverter<std::vector<GameEventLevelSettings>>{})
        .Field("_overridedEventsLevelsSettings", &S::_overridedEventsLevelsSettings,
               LenientConverter<std::vector<GameEventLevelSettings>>{});
}

void GameEventProgressLevelSettings::Describe(Platform::Members<GameEventProgressLevelSettings>& m) {
    m.Field("progress", &GameEventProgressLevelSettings::progress);
}

void SeasonPassSettings::Describe(Platform::Members<SeasonPassSettings>& m) {
    // Base brings in the fields that GameEventSettings describes, so only the member added by this
    // type is listed here.
    m.Base<GameEventSettings>().Field("_predefinedLevels", &SeasonPassSettings::_predefinedLevels);
}

}  // namespace Game

// These lines match the PLATFORM_EXTERN_RECORD_CODEC lines of the header one for one; a record
// type added there needs its line here too. They stand outside the namespace and so use qualified
// names.
PLATFORM_RECORD_CODEC(Game::SpecificDateTime);
PLATFORM_RECORD_CODEC(Game::GameEventDateTime);
PLATFORM_RECORD_CODEC(Game::GameEventSettings);
PLATFORM_RECORD_CODEC(Game::GameEventPremiumSettings);
PLATFORM_RECORD_CODEC(Game::SeasonPassLevelSettings);
PLATFORM_RECORD_CODEC(Game::GameEventProgressSettings);
PLATFORM_RECORD_CODEC(Game::GameEventRewardSettings);
PLATFORM_RECORD_CODEC(Game::GameEventLevelRewardsSettings);
PLATFORM_RECORD_CODEC(Game::GameEventRewardsSettings);
PLATFORM_RECORD_CODEC(Game::GameEventStoreSettings);
PLATFORM_RECORD_CODEC(Game::GameEventLevelSettings);
PLATFORM_RECORD_CODEC(Game::GameEventsSettings);
PLATFORM_RECORD_CODEC(Game::GameEventProgressLevelSettings);
PLATFORM_RECORD_CODEC(Game::SeasonPassSettings);
