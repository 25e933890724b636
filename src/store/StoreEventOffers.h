#pragma once
// What the store reads of the game events about their offers: each event's timed packs and bundle
// offers, the event an offer belongs to, and the views an event's downloaded content gives its
// offers and its inbox message. Answered from the events controller's settings and content.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class GameEventsController;
class GameEventViewSettings;
struct IAPStoreProductSettings;
struct BundleOfferViewDescriptor;

/// Over one events controller, which outlives it. Main thread.
class StoreEventOffers {
public:
    explicit StoreEventOffers(const GameEventsController& events) : _events(events) {}

    /// The event store's timed packs, in list order; empty without store settings.
    std::vector<const IAPStoreProductSettings*> GetEventFreeOffers(const std::string& eventId) const;
    /// The distinct ids of the store's offers, the proposed offers, then the packs' bundles; none
    /// without store settings.
    std::optional<std::vector<std::string>> GetEventBundlesOffers(const std::string& eventId) const;
    /// Every offer linked to an event, with its event. An offer linked to two events is logged and
    /// keeps the first.
    const std::map<std::string, std::string>& EventIdsByOfferId() const;
    bool IsEventOffer(const std::string& offerId) const { return EventIdsByOfferId().contains(offerId); }
    /// The event of an offer; empty for an offer no event links.
    std::string GetLinkedEvent(const std::string& offerId) const;

    bool IsEventContentDownloadable(const std::string& eventId) const;
    /// Null when the view library has none.
    const GameEventViewSettings* GetEventViewSettings(const std::string& eventId) const;
    /// The offer's descriptor in the event's loaded content; null while it is not loaded.
    const BundleOfferViewDescriptor* GetEventOfferViewDescriptor(const std::string& eventId, const std::string& offerId) const;
    /// The template of the event's inbox message view; empty while its content is not loaded.
    std::string GetEventInboxMessageView(const std::string& eventId) const;
    bool IsEventInboxMessageAvailable(const std::string& eventId) const;

    const GameEventsController& Events() const { return _events; }

private:
    const GameEventsController& _events;
    mutable std::optional<std::map<std::string, std::string>> _eventIdsByOfferId;
};

}  // namespace Game
