/*
 * Forwards the store's questions about event offers to the events controller and turns missing
 * answers into nullopt, an empty string or false. The one state it keeps is the map from offers to
 * events, filled on first use.
 */
#include "store/StoreEventOffers.h"

#include "events/GameEventsController.h"

namespace Game {

// Each answer is the events controller's own query; this adds only the store's forms of "none".

std::vector<const IAPStoreProductSettings*> StoreEventOffers::GetEventFreeOffers(const std::string& eventId) const {
    return _events.GetEventFreeOffers(eventId);
}

std::optional<std::vector<std::string>> StoreEventOffers::GetEventBundlesOffers(const std::string& eventId) const {
    // Separates an event without store settings (nullopt) from one whose store has no bundles (an
    // empty list).
    if (!_events.GetEventStoreSettings(eventId)) return std::nullopt;
    return _events.GetEventBundlesOffers(eventId);
}

const std::map<std::string, std::string>& StoreEventOffers::EventIdsByOfferId() const {
    // Built at the first call and then kept, so the map shows the links as they stood at that
    // moment.
    if (_eventIdsByOfferId) return *_eventIdsByOfferId;
    std::map<std::string, std::string> map;
    for (const auto& offerId : _events.EventsOffers()) map.emplace(offerId, _events.GetLinkedEvent(offerId));
    _eventIdsByOfferId = std::move(map);
    return *_eventIdsByOfferId;
}

std::string StoreEventOffers::GetLinkedEvent(const std::string& offerId) const {
    // Asks the controller directly and does not build or read the cached map.
    return _events.IsEventOffer(offerId) ? _events.GetLinkedEvent(offerId) : std::string();
}

bool StoreEventOffers::IsEventContentDownloadable(const std::string& eventId) const {
    const auto* settings = FindById(_events.Settings().EventSettingsById(), eventId);
    // An unknown event counts as having no downloadable content.
    return settings && settings->ContainsDownloadableContent();
}

const GameEventViewSettings* StoreEventOffers::GetEventViewSettings(const std::string& eventId) const {
    return _events.GetEventViewSettings(eventId);
}

const BundleOfferViewDescriptor* StoreEventOffers::GetEventOfferViewDescriptor(const std::string& eventId,
                                                                                const std::string& offerId) const {
    return _events.GetEventOfferViewDescriptor(eventId, offerId);
}

std::string StoreEventOffers::GetEventInboxMessageView(const std::string& eventId) const {
    return _events.GetEventInboxMessageView(eventId);
}

bool StoreEventOffers::IsEventInboxMessageAvailable(const std::string& eventId) const {
    return _events.IsEventInboxMessageAvailable(eventId);
}

}  // namespace Game
