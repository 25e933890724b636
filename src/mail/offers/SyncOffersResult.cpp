/*
 * Collects offers with their statuses and keeps one flag for whether anything changed.
 */
#include "mail/offers/SyncOffersResult.h"

namespace Wendax::Offers {

const std::shared_ptr<const SyncOffersResult>& SyncOffersResult::Empty() {
    static const std::shared_ptr<const SyncOffersResult> empty = std::make_shared<const SyncOffersResult>();
    return empty;
}

void SyncOffersResult::AddOffer(OfferPtr offer, OfferSyncStatus status) {
    _items.emplace_back(std::move(offer), status);
    if (status != OfferSyncStatus::Unchanged) _hasChanges = true;
}

void SyncOffersResult::UnionWith(const ISyncOffersResult& result) {
    _items.insert(_items.end(), result.Items().begin(), result.Items().end());
    // Takes the other result's flag, not its statuses: a snapshot built with Added for every offer
    // still brings no change.
    if (result.HasChanges()) _hasChanges = true;
}

}  // namespace Wendax::Offers
