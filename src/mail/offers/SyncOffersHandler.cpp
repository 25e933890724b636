/*
 * Forwards service synchronisations while allowed and only counts them otherwise. Disallowing
 * stores the current offers as a base; allowing again compares that base with the offers of the
 * moment, so several skipped results arrive as one difference.
 */
#include "mail/offers/SyncOffersHandler.h"

#include <utility>

#include "mail/offers/OffersService.h"
#include "mail/offers/OffersServiceUtils.h"

namespace Wendax::Offers {

SyncOffersHandler::SyncOffersHandler(Action action, bool syncAllowed)
    : _action(std::move(action)), _syncAllowed(syncAllowed) {
    auto& service = OffersService::Instance();
    if (!_syncAllowed) _baseOffers = service.Offers();
    _subscription =
        service.SyncOffersCompleted.Subscribe([this](const SyncOffersResultPtr& result) { OnSyncCompleted(result); });
}

void SyncOffersHandler::OnSyncCompleted(const SyncOffersResultPtr& result) {
    if (!_syncAllowed) {
        ++_skippedSyncCount;
        return;
    }
    if (_action) _action(result);
}

void SyncOffersHandler::SetSyncAllowed(bool syncAllowed) {
    if (syncAllowed == _syncAllowed) return;
    _syncAllowed = syncAllowed;
    if (!syncAllowed) {
        _baseOffers = OffersService::Instance().Offers();
        return;
    }
    if (_skippedSyncCount == 0) return;
    // Count and base are both updated before the action runs, so an action that disallows sync
    // again starts from zero with its own base.
    _skippedSyncCount = 0;
    auto current = OffersService::Instance().Offers();
    auto difference = OffersServiceUtils::MergeOffers(_baseOffers.get(), *current);
    _baseOffers = std::move(current);
    if (difference->HasChanges() && _action) _action(difference);
}

void SyncOffersHandler::Dispose() {
    _action = nullptr;
    _subscription.Reset();
}

}  // namespace Wendax::Offers
