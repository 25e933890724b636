#include "store/StoreEventOffers.h"

#include <algorithm>

#include "events/GameEventsController.h"
#include "platform/core/Console.h"

namespace Game {

namespace {

const GameEventStoreSettings* StoreSettings(const GameEventsController& events, const std::string& eventId) {
    return FindById(events.Settings().EventStoreSettingsById(), eventId);
}

}  // namespace

std::vector<const IAPStoreProductSettings*> StoreEventOffers::GetEventFreeOffers(const std::string& eventId) const {
    std::vector<const IAPStoreProductSettings*> offers;
    if (const auto* store = StoreSettings(_events, eventId))
        for (const auto& pack : store->storeSettings._packs)
            if (pack._lockDuration > 0) offers.push_back(&pack);
    return offers;
}

std::optional<std::vector<std::string>> StoreEventOffers::GetEventBundlesOffers(const std::string& eventId) const {
    const auto* store = StoreSettings(_events, eventId);
    if (!store) return std::nullopt;
    std::vector<std::string> ids;
    for (const auto* list : {&store->storeBundleOffers, &store->proposedBundleOffers, &store->storeSettings._bundles})
        for (const auto& id : *list)
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    return ids;
}

const std::map<std::string, std::string>& StoreEventOffers::EventIdsByOfferId() const {
    if (_eventIdsByOfferId) return *_eventIdsByOfferId;
    std::map<std::string, std::string> map;
    for (const auto& settings : _events.GetEvents()) {
        const auto offers = GetEventBundlesOffers(settings.Id());
        if (!offers) continue;
        for (const auto& offerId : *offers) {
            const auto [it, added] = map.emplace(offerId, settings.Id());
            if (!added && it->second != settings.Id())
                Platform::Console::LogError("Store offers: the offer '" + offerId + "' is linked to the events '" + it->second +
                                            "' and '" + settings.Id() + "'; it stays with '" + it->second + "'.");
        }
    }
    _eventIdsByOfferId = std::move(map);
    return *_eventIdsByOfferId;
}

std::string StoreEventOffers::GetLinkedEvent(const std::string& offerId) const {
    const auto& map = EventIdsByOfferId();
    const auto found = map.find(offerId);
    return found == map.end() ? std::string() : found->second;
}

bool StoreEventOffers::IsEventContentDownloadable(const std::string& eventId) const {
    const auto* settings = FindById(_events.Settings().EventSettingsById(), eventId);
    return settings && settings->ContainsDownloadableContent();
}

const GameEventViewSettings* StoreEventOffers::GetEventViewSettings(const std::string& eventId) const {
    const auto* library = GameEventsViewLibrary::Instance();
    return library ? library->Find(eventId) : nullptr;
}

const BundleOfferViewDescriptor* StoreEventOffers::GetEventOfferViewDescriptor(const std::string& eventId,
                                                                                const std::string& offerId) const {
    const auto content = _events.GetEventViewContent(eventId);
    if (!content) return nullptr;
    for (const auto& descriptor : content->offerDescriptors)
        if (descriptor.OfferId == offerId) return &descriptor;
    return nullptr;
}

std::string StoreEventOffers::GetEventInboxMessageView(const std::string& eventId) const {
    const auto content = _events.GetEventViewContent(eventId);
    return content ? content->inboxMessageView : std::string();
}

bool StoreEventOffers::IsEventInboxMessageAvailable(const std::string& eventId) const {
    return _events.IsEventSupportElement(eventId, GameEventElementType::InboxMessage);
}

}  // namespace Game
