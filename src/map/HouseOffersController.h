#pragma once
// The sale of renovated houses by auction over the save's "HouseOffersData": a house is put up for
// sale, buyers (story characters) make timed offers around the house's price, and the player
// accepts one or waits (or skips the wait) for the next buyer. With the auction off, a renovated
// house pays a one-time reward instead. Houses are named by their level's scene.
//
// Sections: life and timers, events, queries, commands, screens.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/data/DateTime.h"
#include "map/PendingDelay.h"
#include "services/time/ITimedControllers.h"
#include "state/HouseOffersData.h"
#include "state/ResourceValue.h"
#include "state/RewardSettings.h"

namespace Game {

class HouseData;
class HouseOffersSettings;
class MapObjectsController;
struct HouseOfferSettings;
struct OfferSettings;

enum class HouseOfferUpdateType : std::int32_t { Default = 0, SkipGems = 1, SkipAds = 2 };

/// Made by each build of the game layer over the save's record and the hub's block, which outlive
/// it; disposed by its tear-down. Main thread; the one pending delay resumes on the frame loop.
/// Offers are evaluated only while the network clock is synchronised with server time.
class HouseOffersController final : public Wendax::ITimedController {
public:
    /// The analytics word of each update type.
    static const std::vector<std::pair<HouseOfferUpdateType, const char*>> UpdateOfferAnalyticsValues;
    /// The sources the game opens the offer popup with.
    static constexpr const char* MapPinSource = "map_object_pin";
    static constexpr const char* HudButtonSource = "hud_button";
    static constexpr const char* WaitingScreenSource = "waiting_offer_screen";
    static constexpr const char* InboxSource = "inbox_message";
    static constexpr const char* RewardScreenSource = "reward_screen";
    /// The in-game action that opens the waiting popup of a house just put up.
    static constexpr const char* PutUpOnAuctionActionName = "IngameHousePutUpOnAuctionAction";

    /// Where the map's house ids come from (the analytics name houses by them); by default the
    /// running game layer's map.
    using MapLookup = std::function<const MapObjectsController*()>;

    /// Keeps both, becomes Current and runs Sync(false).
    HouseOffersController(HouseOffersData& data, const HouseOffersSettings& settings, MapLookup map = {});
    HouseOffersController(const HouseOffersController&) = delete;
    HouseOffersController& operator=(const HouseOffersController&) = delete;
    ~HouseOffersController() override;

    /// The controller of the running game layer, or null.
    static HouseOffersController* Current();

    // Life and timers.

    /// Cancels the pending delay; later syncs do nothing.
    void Dispose();
    bool IsDisposed() const { return _disposed; }
    /// Makes one offer for each record on sale whose offer time has come, then schedules one delay
    /// to the nearest offer time (the next frame when a new offer time has already passed).
    /// Nothing while the clock is not synchronised. With `interrupt`, first cancels the pending
    /// delay (also when the clock is not synchronised).
    void Sync(bool interrupt) override;
    bool HasPendingDelay() const { return _delay.IsPending(); }

    // Events, each with the offer record (valid until the next record is added).

    Platform::Event<HouseOfferData&>& HouseReadyForSale() { return _houseReadyForSale; }
    Platform::Event<HouseOfferData&>& HousePutUpOnAuction() { return _housePutUpOnAuction; }
    Platform::Event<HouseOfferData&>& HouseOfferReady() { return _houseOfferReady; }
    Platform::Event<HouseOfferData&>& HouseOfferAccepted() { return _houseOfferAccepted; }
    Platform::Event<HouseOfferData&>& HouseOfferNewStateChanged() { return _houseOfferNewStateChanged; }

    // Queries.

    bool IsAuctionEnabled() const;
    std::vector<HouseOfferData>& GetHouseOffers() { return _data.HouseOffers; }
    /// The house's first record, or null.
    HouseOfferData* GetHouseOfferData(const std::string& houseId);
    bool IsHouseSold(const std::string& houseId) const;
    std::int32_t GetNewOffersCount() const;
    const ResourceValue& GetSkipOfferWaitingPrice() const;
    /// The house's plan, or null.
    const HouseOfferSettings* GetHouseOfferSettings(const std::string& houseId) const;
    /// The house's price from the hub's block and the player's house record.
    static std::int32_t GetHousePrice(const std::string& houseId);
    /// The price formula over a house record: the nearest integer (halves to even) of its value,
    /// else, when that is 0, the bucks spent in the house.
    static std::int32_t HousePrice(const HouseOffersSettings& settings, const HouseData& house);
    /// The house's own renovation rewards, else the default ones, each valued by its factors
    /// (rounded up).
    std::vector<RewardSettings> GetHouseRenovationRewards(const std::string& houseId) const;

    // Commands.

    /// Auction on: registers and puts up the house, then `callback` at once. Auction off: reports
    /// the sale and opens the renovation reward screen; `callback` runs when it closes.
    void CompleteHouseRenovation(const std::string& houseId, std::function<void()> callback);
    /// Registers a house with a plan as ReadyToPutOn (once).
    void AddReadyForSaleHouse(const std::string& houseId);
    /// ReadyToPutOn -> WaitingOffer, the first offer time set; queues the waiting popup.
    void PutUpHouseOnAuction(const std::string& houseId);
    /// Makes the next offer of a house on sale at once; `sync` is not used.
    void UpdateOffer(const std::string& houseId, HouseOfferUpdateType updateType, bool sync = true);
    /// The house has an offer waiting to be accepted.
    bool HasOfferToAccept(const std::string& houseId) const;
    /// The house is sold (nothing without an offer to accept, logged).
    void AcceptHouseOnSaleOffer(const std::string& houseId, const std::string& source);
    void SetOfferIsNew(const std::string& houseId, bool isNew);
    /// The one-time reward of a house sold without an auction, reported as a sale.
    void TrackHouseOfferAccepted(const std::string& houseId, const std::string& source,
                                 const std::vector<RewardSettings>& rewards);

    // Screens.

    void OpenHouseOnSaleScreen(const std::string& houseId);
    void OpenHouseOnSaleWaitingOfferScreen(const std::string& houseId, std::function<void()> callback);
    void OpenHouseOnSaleOfferScreen(const std::string& houseId, const std::string& source);
    /// Queues the waiting popup of the house as an in-game action.
    void TryOpenHouseOnSaleWaitingOfferScreen(const std::string& houseId);
    /// The house whose waiting or offer popup is open; empty when none.
    const std::string& WaitingOfferScreenHouseId() const { return _waitingOfferScreenHouseId; }
    const std::string& OfferScreenHouseId() const { return _offerScreenHouseId; }

    HouseOffersData& Data() const { return _data; }
    const HouseOffersSettings& Settings() const { return _settings; }

private:
    /// The offer list of a record and whether it is the random one; null without any.
    struct OfferList {
        const std::vector<OfferSettings>* list = nullptr;
        bool isRandom = false;
    };
    OfferList GetOffersSettings(const HouseOfferData& offer) const;
    /// The entry the record's numbers point at; a random number outside the list is drawn again.
    const OfferSettings* GetOfferSettings(HouseOfferData& offer) const;
    void ChooseNextOfferSettings(HouseOfferData& offer) const;
    /// False (logged, nothing changed) when the record has no offer to make.
    bool UpdateOffer(HouseOfferData& offer, HouseOfferUpdateType updateType);
    void SetOfferIsNew(HouseOfferData& offer, bool isNew);
    void TrackAccepted(const HouseOfferData* offer, const std::string& houseId, const std::string& source, bool isAuction,
                       const std::vector<RewardSettings>& rewards);
    /// The map's id of a house scene (the scene itself when the map does not know it).
    std::string MapHouseId(const std::string& houseId) const;
    std::int32_t Price(const std::string& houseId) const;


    HouseOffersData& _data;
    const HouseOffersSettings& _settings;
    MapLookup _map;
    PendingDelay _delay;
    bool _disposed = false;
    /// The records due in the running pass, by position.
    std::vector<std::size_t> _dueOffers;
    std::string _waitingOfferScreenHouseId;
    std::string _offerScreenHouseId;
    /// Houses whose lost plan was logged.
    mutable std::set<std::string> _unplannedLogged;
    /// Expires with the controller, for the screens' close callbacks.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Platform::Event<HouseOfferData&> _houseReadyForSale;
    Platform::Event<HouseOfferData&> _housePutUpOnAuction;
    Platform::Event<HouseOfferData&> _houseOfferReady;
    Platform::Event<HouseOfferData&> _houseOfferAccepted;
    Platform::Event<HouseOfferData&> _houseOfferNewStateChanged;
};

}  // namespace Game
