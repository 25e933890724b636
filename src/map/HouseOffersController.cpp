/*
 * Runs house auctions as a state machine over the save's offer records, from ReadyToPutOn through
 * WaitingOffer and OfferIsReady to OfferAccepted. Sync finds the due records, and UpdateOffer
 * writes a buyer, an amount and the next offer time into each one it can serve; Sync then sets a
 * single delay that calls it again. Putting up and accepting a house change the record first, then
 * sync, then raise their event. Event handlers may add records and so move the vector's elements,
 * which is why ids are copied and records looked up again by id.
 */
#include "map/HouseOffersController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "framework/Random.h"
#include "game/ControllerFeature.h"
#include "game/GameFlowLinks.h"
#include "game/GameManager.h"
#include "map/HouseSalePopups.h"
#include "map/MapObjectsController.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/data/JsonValue.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/time/DateTimeService.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "state/HouseOffersSettings.h"

namespace Game {

namespace {

using Platform::JsonValue;
using Wendax::Analytics::AnalyticsHelper;

HouseOffersController*& Running() {
    // The slot is shared by the constructor, which fills it, Dispose, which empties it, and
    // Current. The registration, made on the first call, clears it when the map layer's process
    // state is reset.
    static HouseOffersController* running = nullptr;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Map, [] { running = nullptr; });
    return running;
}

Wendax::Timing::IDateTimeService* Clock() { return Wendax::Timing::DateTimeService::Instance(); }

std::int64_t NowTicks() {
    // Falls back to the platform's time without a clock service. Sync is stricter: it does nothing
    // unless the service exists and is synchronised.
    auto* clock = Clock();
    return (clock ? clock->UtcNow() : Platform::DateTime::UtcNow()).Ticks();
}

/// Now plus a waiting time in minutes; a time that is no number counts as none, a huge one as some
/// centuries.
Platform::DateTime AfterMinutes(float minutes) {
    // The wait is widened to double before it is multiplied into ticks, so 1.5 minutes gives
    // exactly 90 seconds.
    double wait = minutes;
    // Written as a negated comparison so that NaN, for which each comparison is false, ends up as
    // 0 along with negative waits.
    if (!(wait > 0.0)) wait = 0.0;
    // The cap of 1.0e8 minutes, about 190 years, must come before llround, whose result is
    // unspecified for values that do not fit.
    wait = std::min(wait, 1.0e8);
    const auto ticks = NowTicks() + std::llround(wait * static_cast<double>(Platform::TimeSpan::TicksPerMinute));
    return Platform::DateTime(std::min<std::int64_t>(ticks, Platform::DateTime::MaxTicks), Platform::DateTimeKind::Utc);
}

// A house with a ready offer still counts as on sale: if the player does not accept in time, the
// next buyer replaces the present one when OfferTime comes.
bool IsOnSale(const HouseOfferData& offer) {
    return offer.State == HouseOfferState::WaitingOffer || offer.State == HouseOfferState::OfferIsReady;
}

/// The buyers of a setting that names none: every character but the player's own circle.
const std::vector<CharacterType>& DefaultOwners() {
    // Built once, on first use. The filter works on raw enum numbers, so reordering CharacterType
    // changes who is left out, and a value added after Helen is not drawn until the loop's bound
    // moves.
    static const std::vector<CharacterType> owners = [] {
        std::vector<CharacterType> all;
        for (std::int32_t type = 0; type <= static_cast<std::int32_t>(CharacterType::Helen); ++type)
            if (type != 0 && type != 1 && type != 4 && type != 6 && type != 18) all.push_back(static_cast<CharacterType>(type));
        return all;
    }();
    return owners;
}

CharacterType DrawOwner(const std::vector<CharacterType>& possibleOwners) {
    // An empty list in a setting means "anyone suitable", not "no one"; None comes back only if
    // the default pool is empty too.
    const auto& pool = possibleOwners.empty() ? DefaultOwners() : possibleOwners;
    if (pool.empty()) return CharacterType::None;
    return pool[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(pool.size())))];
}

const char* UpdateWord(HouseOfferUpdateType type) {
    for (const auto& [value, word] : HouseOffersController::UpdateOfferAnalyticsValues)
        if (value == type) return word;
    return "timer";
}

/// The kind of a reward as the sale's analytics name it.
std::string EntityTypeWord(EntityType type) {
    // Indexed by the enum's numeric value, so the words must stay in EntityType's order; a value
    // inserted in the middle of the enum needs its word at the same place.
    static const char* const words[] = {"none",      "resource",     "experience", "mechanic",
                                        "furniture", "recyclingobject", "mission", "mapobject",
                                        "mapobjectrenovation", "chest", "itemspack", "decorationitemsbundle",
                                        "decorationitem", "furnitureitemsbundle", "avatar", "energy",
                                        "info", "sequencerewards", "cup"};
    // A negative value becomes a huge index in this cast, so one bounds check covers both ends;
    // values outside the table are reported as their number.
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(words) ? words[index] : std::to_string(static_cast<std::int32_t>(type));
}

JsonValue Bucks(std::int64_t value) { return JsonValue{{"currency", "bucks"}, {"value", value}}; }

HouseData* HouseRecord(const std::string& houseId) {
    // Callers have to handle null, which is what they get while there is no save instance.
    auto* save = GameSaveData::Instance();
    return save ? &save->GetHouseDataOrEmptyData(houseId) : nullptr;
}

const MapObjectsController* RunningMap() {
    auto* manager = GameManager::Instance();
    auto* feature = manager ? manager->Features().Find(GameManager::MapObjectsControllerStep) : nullptr;
    // dynamic_cast of a null pointer yields null, so a missing manager, a missing feature and a
    // feature of another type all end in the same null result.
    auto* map = dynamic_cast<ControllerFeature<MapObjectsController>*>(feature);
    return map ? map->Get() : nullptr;
}

}  // namespace

const std::vector<std::pair<HouseOfferUpdateType, const char*>> HouseOffersController::UpdateOfferAnalyticsValues = {
    {HouseOfferUpdateType::Default, "timer"}, {HouseOfferUpdateType::SkipGems, "hard"}, {HouseOfferUpdateType::SkipAds, "ads"}};

HouseOffersController::HouseOffersController(HouseOffersData& data, const HouseOffersSettings& settings, MapLookup map)
    : _data(data), _settings(settings), _map(map ? std::move(map) : MapLookup(&RunningMap)) {
    // Set before the first sync, so code reached from that sync already finds this controller
    // through Current.
    Running() = this;
    // Offers that came due while the game was away may be made here, before anyone can have
    // subscribed to this object's events. Listeners have to read the records for their starting
    // state.
    Sync(false);
}

HouseOffersController::~HouseOffersController() { Dispose(); }

HouseOffersController* HouseOffersController::Current() { return Running(); }

// Life and timers.

void HouseOffersController::Dispose() {
    // Compared first because a newer controller may already have taken the slot; disposing the
    // older one must not clear it.
    if (Running() == this) Running() = nullptr;
    // The destructor calls Dispose again after an explicit tear-down, so a second call has to be
    // harmless.
    if (_disposed) return;
    _disposed = true;
    _delay.Cancel();
}

void HouseOffersController::Sync(bool interrupt) {
    if (_disposed) return;
    if (interrupt) _delay.Cancel();
    auto* clock = Clock();
    if (!clock || !clock->IsSynchronized()) return;
    // A handler of an offer may sync again: the pass works on a list of its own.
    auto due = std::exchange(_dueOffers, {});
    // The reused list still holds the positions of the previous pass; clearing drops them but
    // keeps the memory.
    due.clear();
    auto now = clock->UtcNow().Ticks();
    // Positions are collected instead of pointers, because a handler that adds a record during the
    // second loop may reallocate the vector.
    for (std::size_t i = 0; i < _data.HouseOffers.size(); ++i) {
        const auto& offer = _data.HouseOffers[i];
        if (IsOnSale(offer) && offer.OfferTime.Ticks() <= now) due.push_back(i);
    }
    // One offer per due record and pass: a record whose next offer time has passed already gets
    // its next offer on the next frame, never in a loop here.
    bool stillDue = false;
    for (const auto index : due) {
        // Handlers can reach the record vector through GetHouseOffers, so a position may lie past
        // its end by now.
        if (index >= _data.HouseOffers.size()) continue;
        auto& offer = _data.HouseOffers[index];
        if (!IsOnSale(offer) || offer.OfferTime.Ticks() > now) continue;  // an inner sync made it
        // Copied before UpdateOffer, whose handlers may move the record; the reference is not used
        // after that call.
        const auto houseId = offer.HouseId;
        // A record whose plan is empty does not set stillDue. Otherwise a zero delay would be
        // started again frame after frame, with an error logged each time.
        if (!UpdateOffer(offer, HouseOfferUpdateType::Default)) continue;
        // A handler may have torn the game layer down; going on would start a new delay after
        // Dispose had cancelled the old one.
        if (_disposed) return;
        const auto* made = GetHouseOfferData(houseId);
        if (made && IsOnSale(*made) && made->OfferTime.Ticks() <= clock->UtcNow().Ticks()) stillDue = true;
    }
    now = clock->UtcNow().Ticks();
    // Stays empty when no sale lies ahead, which is different from a wait of 0. With offers 40 s
    // and 90 s away it becomes 40 s, and the later one is scheduled by the sync that follows.
    std::optional<std::int64_t> nearest;
    for (const auto& offer : _data.HouseOffers)
        if (IsOnSale(offer) && offer.OfferTime.Ticks() > now)
            nearest = std::min(nearest.value_or(offer.OfferTime.Ticks() - now), offer.OfferTime.Ticks() - now);
    // Hands the list back so that the next pass can reuse its memory. An inner sync meanwhile
    // worked on the empty list left by the exchange.
    _dueOffers = std::move(due);
    // One delay at a time: a sync that finds another nearest time replaces the running one.
    if (stillDue || nearest) _delay.Start(Platform::TimeSpan(stillDue ? 0 : *nearest), [this] { Sync(false); });
}

// Queries.

bool HouseOffersController::IsAuctionEnabled() const { return _settings.IsAuctionEnabled(); }

HouseOfferData* HouseOffersController::GetHouseOfferData(const std::string& houseId) {
    for (auto& offer : _data.HouseOffers)
        if (offer.HouseId == houseId) return &offer;
    return nullptr;
}

bool HouseOffersController::IsHouseSold(const std::string& houseId) const {
    return std::any_of(_data.HouseOffers.begin(), _data.HouseOffers.end(), [&](const HouseOfferData& offer) {
        return offer.HouseId == houseId && offer.State == HouseOfferState::OfferAccepted;
    });
}

std::int32_t HouseOffersController::GetNewOffersCount() const {
    return static_cast<std::int32_t>(
        std::count_if(_data.HouseOffers.begin(), _data.HouseOffers.end(), [](const HouseOfferData& offer) { return offer.IsNew; }));
}

const ResourceValue& HouseOffersController::GetSkipOfferWaitingPrice() const { return _settings.SkipOfferWaitingPrice(); }

const HouseOfferSettings* HouseOffersController::GetHouseOfferSettings(const std::string& houseId) const {
    return _settings.FindHouseOffers(houseId);
}

std::int32_t HouseOffersController::HousePrice(const HouseOffersSettings& settings, const HouseData& house) {
    // The factors work on the house's pin and decor slot counts, so the price can change as the
    // player's record does.
    const float value = settings.PriceFactors().Value(house.PinsCount, house.DecorSlotsCount);
    // Halves go to the even neighbour (the default rounding mode); beyond int32 is no price.
    const float rounded = std::isfinite(value) ? std::nearbyint(value) : 0.0f;
    // The range check precedes the cast because converting a float outside int32 is undefined. The
    // bound is the largest float below 2^31, and it is itself excluded.
    const auto price = std::abs(rounded) < 2147483520.0f ? static_cast<std::int32_t>(rounded) : 0;
    // A formula value of 0.4 rounds to 0 and so gives BucksSpent, while 2.5 gives 2 and 3.5 gives
    // 4.
    return price != 0 ? price : house.BucksSpent;
}

std::int32_t HouseOffersController::GetHousePrice(const std::string& houseId) {
    // A running controller answers from the settings it makes offers with, so a price shown
    // elsewhere agrees with the auction.
    if (auto* running = Current()) return running->Price(houseId);
    auto* house = HouseRecord(houseId);
    if (!house) return 0;
    auto* settings = GameSettings::Instance();
    try {
        if (settings) return HousePrice(settings->HouseOffersSettings(), *house);
    } catch (const Platform::InvalidOperationException&) {
        // no sale block: the price is what the house cost
    }
    return house->BucksSpent;
}

std::int32_t HouseOffersController::Price(const std::string& houseId) const {
    auto* house = HouseRecord(houseId);
    return house ? HousePrice(_settings, *house) : 0;
}

std::vector<RewardSettings> HouseOffersController::GetHouseRenovationRewards(const std::string& houseId) const {
    // The house's own block replaces the default one as a whole; the two are not merged.
    const auto* own = _settings.FindHouseRenovationRewards(houseId);
    const auto& entries = own ? *own : _settings.DefaultRenovationReward();
    auto* house = HouseRecord(houseId);
    std::vector<RewardSettings> rewards;
    for (const auto& entry : entries._rewards) {
        const float value = house ? entry.Value(house->PinsCount, house->DecorSlotsCount) : 0.0f;
        // Widened to double before the clamp below, since a float cannot hold 2147483647 exactly.
        // A value of 10.2 pays 11; infinity and NaN pay 0.
        const double up = std::isfinite(value) ? std::ceil(static_cast<double>(value)) : 0.0;
        // Negative values become 0 and large ones stop at the int32 maximum, so the cast is
        // defined. An entry worth 0 still stays in the list.
        const auto amount = static_cast<std::int32_t>(std::clamp(up, 0.0, 2147483647.0));
        rewards.push_back(RewardSettings::Create(entry._reward.RewardType(), entry._reward.Id(), amount));
    }
    return rewards;
}

// Choosing the offer setting.

HouseOffersController::OfferList HouseOffersController::GetOffersSettings(const HouseOfferData& offer) const {
    // The order of choice is the house's own predefined offers, then the default predefined ones,
    // then a random list. A null list is not returned here, but an empty one can be, so callers
    // test for it.
    const auto& fallback = _settings.DefaultOffersSettings();
    const auto* house = _settings.FindHouseOffers(offer.HouseId);
    if (!house) {
        // Its plan went away with a change of the remote settings: the default buyers come.
        if (_unplannedLogged.insert(offer.HouseId).second)
            Platform::Console::LogWarning("House sale: '" + offer.HouseId +
                                          "' has no offer settings; the default random offers are used.");
        return {&fallback._randomOffers, true};
    }
    // A house can have a plan entry without an offers block; it then draws from the default random
    // offers.
    if (!house->_offersSettings) return {&fallback._randomOffers, true};
    const auto& predefined = house->_offersSettings->_predefinedOffers;
    const auto& random = house->_offersSettings->_randomOffers;
    const auto* randomList = random.empty() ? &fallback._randomOffers : &random;
    // A house without predefined offers of its own goes straight to random ones and skips the
    // default predefined list.
    if (predefined.empty()) return {randomList, true};
    const auto n = offer.PredefinedOfferNumber;
    if (n >= 0 && static_cast<std::size_t>(n) < predefined.size()) return {&predefined, false};
    // The number keeps counting across both lists and does not restart. With 2 own and 4 default
    // offers, numbers 0 and 1 use the house's entries, 2 and 3 the default entries at positions 2
    // and 3, and from 4 on the offers are random.
    if (n >= 0 && static_cast<std::size_t>(n) < fallback._predefinedOffers.size()) return {&fallback._predefinedOffers, false};
    return {randomList, true};
}

const OfferSettings* HouseOffersController::GetOfferSettings(HouseOfferData& offer) const {
    const auto [list, isRandom] = GetOffersSettings(offer);
    if (!list || list->empty()) return nullptr;
    // GetOffersSettings returns a predefined list only after checking that the number lies inside
    // it, so no second check is needed.
    if (!isRandom) return &(*list)[static_cast<std::size_t>(offer.PredefinedOfferNumber)];
    if (offer.RandomOfferNumber < 0 || static_cast<std::size_t>(offer.RandomOfferNumber) >= list->size()) {
        // The list was shortened since the number was drawn.
        offer.RandomOfferNumber = Tovik::Random::Range(0, static_cast<int>(list->size()));
    }
    // The drawn number lives in the record, so the entry that set the waiting time also supplies
    // the buyer and amount when that wait is over, even after a restart from the save.
    return &(*list)[static_cast<std::size_t>(offer.RandomOfferNumber)];
}

void HouseOffersController::ChooseNextOfferSettings(HouseOfferData& offer) const {
    const auto [list, isRandom] = GetOffersSettings(offer);
    // The list is picked with the current number, before it is advanced below, so a draw is made
    // here just for a record that is already on random offers.
    if (isRandom && list && !list->empty()) offer.RandomOfferNumber = Tovik::Random::Range(0, static_cast<int>(list->size()));
    // Counts on during random offers too and stops at the int32 maximum, as signed overflow would
    // be undefined.
    if (offer.PredefinedOfferNumber < std::numeric_limits<std::int32_t>::max()) ++offer.PredefinedOfferNumber;
}

// Commands.

void HouseOffersController::CompleteHouseRenovation(const std::string& houseId, std::function<void()> callback) {
    if (IsAuctionEnabled()) {
        // A house without a plan is not registered, and the next call then finds no record and
        // returns. The callback still runs, so the caller's flow goes on either way.
        AddReadyForSaleHouse(houseId);
        PutUpHouseOnAuction(houseId);
        if (callback) callback();
        return;
    }
    AnalyticsHelper::TrackMapObjectSaleStarted(
        MapHouseId(houseId), JsonValue{{"price", Bucks(Price(houseId))}, {"house_id", MapHouseId(houseId)}, {"is_auction", false}});
    // The rewards are worked out now, before the screen opens, and handed over as a finished list.
    HouseRenovationRewardScreen::Open({houseId, GetHouseRenovationRewards(houseId)},
                                      [callback = std::move(callback)](const NoScreenResult&) {
                                          if (callback) callback();
                                      });
}

void HouseOffersController::AddReadyForSaleHouse(const std::string& houseId) {
    // Any existing record blocks a new one, a sold house's included, so finishing a renovation
    // again cannot restart its sale.
    if (!GetHouseOfferSettings(houseId) || GetHouseOfferData(houseId)) return;
    _data.HouseOffers.push_back({.HouseId = houseId, .State = HouseOfferState::ReadyToPutOn});
    _houseReadyForSale.Raise(_data.HouseOffers.back());
}

void HouseOffersController::PutUpHouseOnAuction(const std::string& houseId) {
    auto* offer = GetHouseOfferData(houseId);
    if (!offer) return;
    if (offer->State != HouseOfferState::ReadyToPutOn) {
        // A house on sale keeps its buyers; a sold one is never put back on sale.
        Platform::Console::LogWarning("House sale: '" + houseId + "' is not ready to be put on sale.");
        return;
    }
    // Checked before the state changes: with an empty plan the house stays ReadyToPutOn and can be
    // put up later.
    const auto* setting = GetOfferSettings(*offer);
    if (!setting) {
        Platform::Console::LogError("House sale: '" + houseId + "' has no offer to wait for; its offer plan is empty.");
        return;
    }
    const std::string id = houseId;  // the caller's string may live in the record
    // State and time must both be set before Sync below, which looks just at records on sale and
    // schedules by OfferTime.
    offer->State = HouseOfferState::WaitingOffer;
    offer->OfferTime = AfterMinutes(setting->_waitingTime);
    AnalyticsHelper::TrackMapObjectSaleStarted(
        MapHouseId(id), JsonValue{{"price", Bucks(Price(id))}, {"house_id", MapHouseId(id)}, {"is_auction", true}});
    Platform::Console::Log("House sale: " + id + " is put up for sale; its first buyer comes at " + offer->OfferTime.ToIsoString());
    // The pending delay may be set for a later buyer of another house, so it is cancelled and
    // worked out anew. With a waiting time of 0 this sync can already make the first offer, and
    // HouseOfferReady then comes before HousePutUpOnAuction.
    Sync(true);
    // Looked up again because handlers run by the sync may have moved the records.
    if (auto* record = GetHouseOfferData(id)) _housePutUpOnAuction.Raise(*record);
    TryOpenHouseOnSaleWaitingOfferScreen(id);
}

void HouseOffersController::UpdateOffer(const std::string& houseId, HouseOfferUpdateType updateType, bool) {
    if (auto* offer = GetHouseOfferData(houseId)) UpdateOffer(*offer, updateType);
}

bool HouseOffersController::UpdateOffer(HouseOfferData& offer, HouseOfferUpdateType updateType) {
    if (!IsOnSale(offer)) {
        Platform::Console::LogWarning("House sale: '" + offer.HouseId + "' is not on sale; no offer is made.");
        return false;
    }
    // This is the entry whose wait has just ended or been skipped; it must be used up before
    // ChooseNextOfferSettings moves the record's numbers on.
    const auto* setting = GetOfferSettings(offer);
    if (!setting) {
        Platform::Console::LogError("House sale: '" + offer.HouseId + "' has no offer to make; its offer plan is empty.");
        return false;
    }
    // Whether the player waits for this house's buyer, as the offer comes.
    const bool waitingScreenOpen = _waitingOfferScreenHouseId == offer.HouseId;
    offer.State = HouseOfferState::OfferIsReady;
    offer.OfferOwner = DrawOwner(setting->_offerPossibleOwners);
    const auto price = Price(offer.HouseId);
    // The record keeps the difference from the house price, not the sum: at a price of 1000, an
    // offset of -50 is an offer of 950. The price is worked out again wherever the offer is
    // reported.
    offer.OfferAmountOffset = setting->_offerAmountOffset.GetValue(price, _settings.OfferAmountRoundValue());
    SetOfferIsNew(offer, true);
    ChooseNextOfferSettings(offer);
    // The next wait starts now, not at the old offer time, so buyers missed while away do not pile
    // up. An offer due at 10:00 but made at 13:00, with a next wait of 30 minutes, is followed by
    // one at 13:30.
    if (const auto* next = GetOfferSettings(offer))
        offer.OfferTime = AfterMinutes(next->_waitingTime);
    else
        Platform::Console::LogError("House sale: '" + offer.HouseId + "' has no next offer; its offer plan is used up.");
    if (offer.SummaryOfferNumber < std::numeric_limits<std::int32_t>::max()) ++offer.SummaryOfferNumber;
    // From here on the record already describes the new offer, while the next buyer's time is set;
    // the analytics and the event report that finished state.
    const auto mapHouseId = MapHouseId(offer.HouseId);
    AnalyticsHelper::TrackMapObjectSaleOfferAvailable(
        mapHouseId, JsonValue{{"price", Bucks(price)},
                              {"actual_price", Bucks(static_cast<std::int64_t>(price) + offer.OfferAmountOffset)},
                              {"offer_number", offer.SummaryOfferNumber},
                              {"house_id", mapHouseId},
                              {"skip", UpdateWord(updateType)}});
    Platform::Console::Log("House sale: buyer " + std::to_string(offer.SummaryOfferNumber) + " offers " +
                           std::to_string(static_cast<std::int64_t>(price) + offer.OfferAmountOffset) + " bucks for " + offer.HouseId);
    const std::string houseId = offer.HouseId;  // handlers may add records and move this one
    _houseOfferReady.Raise(offer);
    // A player who was watching the countdown is taken straight to the offer. The flag was read
    // before the event, so a handler that closes the waiting popup does not prevent this.
    if (waitingScreenOpen && !_disposed) OpenHouseOnSaleOfferScreen(houseId, WaitingScreenSource);
    return true;
}

bool HouseOffersController::HasOfferToAccept(const std::string& houseId) const {
    const auto& offers = _data.HouseOffers;
    // Looks at the house's first record, as GetHouseOfferData does, which cannot be called here
    // because it is not const.
    const auto offer = std::find_if(offers.begin(), offers.end(), [&](const HouseOfferData& o) { return o.HouseId == houseId; });
    return offer != offers.end() && offer->State == HouseOfferState::OfferIsReady;
}

void HouseOffersController::AcceptHouseOnSaleOffer(const std::string& houseId, const std::string& source) {
    auto* offer = GetHouseOfferData(houseId);
    if (!offer) return;
    // A repeated accept ends here too: the first one left the state at OfferAccepted, so the sale
    // is reported once.
    if (!HasOfferToAccept(houseId)) {
        Platform::Console::LogWarning("House sale: '" + houseId + "' has no offer to accept.");
        return;
    }
    // The caller's string may be the record's own HouseId, which can move during the sync.
    const std::string id = houseId;
    // Set before the sync, so that a due next buyer cannot replace the offer just accepted.
    offer->State = HouseOfferState::OfferAccepted;
    // Runs before Sync while the pointer is still valid, and while the record holds the amount
    // that was accepted.
    TrackAccepted(offer, id, source, true, {});
    // The pending delay may belong to the house just sold; it is dropped and set for the nearest
    // remaining sale, if there is one.
    Sync(true);
    if (auto* record = GetHouseOfferData(id)) _houseOfferAccepted.Raise(*record);
}

void HouseOffersController::TrackHouseOfferAccepted(const std::string& houseId, const std::string& source,
                                                    const std::vector<RewardSettings>& rewards) {
    // The record may well be null here, since a house sold without an auction need not have one;
    // the payload then lacks the offer's fields.
    TrackAccepted(GetHouseOfferData(houseId), houseId, source, false, rewards);
}

void HouseOffersController::TrackAccepted(const HouseOfferData* offer, const std::string& houseId, const std::string& source,
                                          bool isAuction, const std::vector<RewardSettings>& rewards) {
    const auto price = Price(houseId);
    const auto mapHouseId = MapHouseId(houseId);
    JsonValue payload{{"price", Bucks(price)}, {"house_id", mapHouseId}, {"source", source}, {"is_auction", isAuction}};
    if (offer) {
        // Added in 64 bits, because price and offset are both int32 and their sum may not fit.
        payload["actual_price"] = Bucks(static_cast<std::int64_t>(price) + offer->OfferAmountOffset);
        payload["offer_number"] = offer->SummaryOfferNumber;
    }
    if (!rewards.empty()) {
        auto list = JsonValue::array();
        for (const auto& reward : rewards)
            list.push_back(JsonValue{{"reward_type", EntityTypeWord(reward.RewardType())}, {"id", reward.Id()}, {"value", reward.Value()}});
        payload["rewards"] = std::move(list);
    }
    AnalyticsHelper::TrackMapObjectSaleOfferAccepted(mapHouseId, payload);
}

void HouseOffersController::SetOfferIsNew(const std::string& houseId, bool isNew) {
    if (auto* offer = GetHouseOfferData(houseId)) SetOfferIsNew(*offer, isNew);
}

void HouseOffersController::SetOfferIsNew(HouseOfferData& offer, bool isNew) {
    // Clearing raises the event even when the flag was already false, so listeners should set
    // their state from it and not count calls.
    if (!isNew) {
        offer.IsNew = false;
        _houseOfferNewStateChanged.Raise(offer);
        return;
    }
    if (_waitingOfferScreenHouseId == offer.HouseId) {
        offer.IsNew = false;  // the player sees it come
        return;
    }
    // With the offer popup open for this house the flag stays false and no event is raised;
    // otherwise the new offer is marked and announced.
    offer.IsNew = _offerScreenHouseId != offer.HouseId;
    if (offer.IsNew) _houseOfferNewStateChanged.Raise(offer);
}

std::string HouseOffersController::MapHouseId(const std::string& houseId) const {
    // The lookup runs on each call and its result is not kept, so a map that appears after this
    // controller is still found.
    const auto* map = _map ? _map() : nullptr;
    const auto id = map ? map->GetHouseId(houseId) : std::nullopt;
    return id ? *id : houseId;
}

// Screens.

void HouseOffersController::OpenHouseOnSaleScreen(const std::string& houseId) {
    const auto* offer = GetHouseOfferData(houseId);
    // A popup request can arrive late; a house already put up or sold does not get the sale popup
    // again.
    if (!offer || offer->State != HouseOfferState::ReadyToPutOn) return;
    // The popup may outlive the controller, so the weak pointer is tested before this is touched.
    // Closing the popup without putting the house up leaves it ReadyToPutOn.
    HouseOnSalePopup::Open({houseId}, [alive = std::weak_ptr<bool>(_alive), this](const HouseOnSalePopupOutput& output) {
        if (alive.expired() || !output.IsHousePutUpOnAuction) return;
        PutUpHouseOnAuction(output.HouseId);
    });
}

void HouseOffersController::OpenHouseOnSaleWaitingOfferScreen(const std::string& houseId, std::function<void()> callback) {
    // Copied because the argument may be _waitingOfferScreenHouseId itself, which a closing popup
    // clears.
    const std::string id = houseId;
    HouseOnSaleWaitingOfferPopup::Open({id}, [alive = std::weak_ptr<bool>(_alive), this,
                                              callback = std::move(callback)](const NoScreenResult&) {
        if (!alive.expired()) _waitingOfferScreenHouseId.clear();
        // Runs even if the controller is gone, since the caller may be waiting for the close to go
        // on with its own flow.
        if (callback) callback();
    });
    // After the open: a popup of the kind already open closes first, and its close clears the house.
    _waitingOfferScreenHouseId = id;
}

void HouseOffersController::OpenHouseOnSaleOfferScreen(const std::string& houseId, const std::string& source) {
    auto* offer = GetHouseOfferData(houseId);
    // Only the record's existence is tested, not its state, so callers that need an acceptable
    // offer ask HasOfferToAccept first.
    if (!offer) {
        Platform::Console::LogWarning("House sale: '" + houseId + "' has no offer to show.");
        return;
    }
    const std::string id = houseId;
    // Opening the popup counts as having seen the offer, so the new mark is cleared and its event
    // raised before the screen shows.
    SetOfferIsNew(*offer, false);
    const auto price = Price(id);
    AnalyticsHelper::TrackMapObjectSaleOfferScreenOpened(MapHouseId(id), {{"Bucks", price}},
                                                         {{"Bucks", price + offer->OfferAmountOffset}},
                                                         offer->SummaryOfferNumber, source);
    HouseOnSaleOfferPopup::Open({id, source}, [alive = std::weak_ptr<bool>(_alive), this](const NoScreenResult&) {
        if (!alive.expired()) _offerScreenHouseId.clear();
    });
    // Set after Open for the same reason as the waiting popup's id. While it is set, a further
    // offer for this house is not marked as new.
    _offerScreenHouseId = id;
}

void HouseOffersController::TryOpenHouseOnSaleWaitingOfferScreen(const std::string& houseId) {
    IngameActionRequest action;
    action.Name = PutUpOnAuctionActionName;
    action.TargetId = houseId;
    // Without a scheduler just the popup is lost, with a log entry; the house is already on sale
    // and its buyers still come.
    if (auto* actions = GameFlowLinks::Actions())
        actions->AddAction(std::move(action));
    else
        GameFlowLinks::LogMissing("action scheduler", PutUpOnAuctionActionName);
}

}  // namespace Game
