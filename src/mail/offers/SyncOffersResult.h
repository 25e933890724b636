#pragma once
// What a synchronisation changed in a set of offers: each offer with its status, in order.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "mail/offers/IOffer.h"

namespace Wendax::Offers {

/// 0 for none, the element count of a collection that reports it (Count() or size()), -1 for a
/// sequence that does not.
template <class C>
std::int64_t CapacityOf(const C* collection) {
    if (!collection) return 0;
    if constexpr (requires { collection->Count(); }) return static_cast<std::int64_t>(collection->Count());
    else if constexpr (requires { collection->size(); }) return static_cast<std::int64_t>(collection->size());
    else return -1;
}

enum class OfferSyncStatus : std::int32_t { Unchanged = 0, Changed = 1, Added = 2, Removed = 3 };

class OfferSyncItem {
public:
    OfferSyncItem(OfferPtr offer, OfferSyncStatus status) : _offer(std::move(offer)), _status(status) {}
    const OfferPtr& Offer() const { return _offer; }
    OfferSyncStatus Status() const { return _status; }

private:
    OfferPtr _offer;
    OfferSyncStatus _status;
};

class ISyncOffersResult {
public:
    virtual ~ISyncOffersResult() = default;
    /// Some item added by AddOffer or UnionWith is not Unchanged.
    virtual bool HasChanges() const = 0;
    /// In the order they were added.
    virtual const std::vector<OfferSyncItem>& Items() const = 0;
};

/// Results are shared read-only once handed out (events, tasks).
using SyncOffersResultPtr = std::shared_ptr<const ISyncOffersResult>;

class SyncOffersResult final : public ISyncOffersResult {
public:
    SyncOffersResult() = default;
    explicit SyncOffersResult(std::size_t capacity) { _items.reserve(capacity); }
    /// A snapshot: every offer with one status, and no changes whatever the status.
    template <class Offers>
    SyncOffersResult(const Offers& offers, OfferSyncStatus status) {
        if (const auto capacity = CapacityOf(&offers); capacity >= 1) _items.reserve(static_cast<std::size_t>(capacity));
        for (const auto& offer : offers) _items.emplace_back(offer, status);
    }

    /// One shared result without items, never changed.
    static const std::shared_ptr<const SyncOffersResult>& Empty();

    bool HasChanges() const override { return _hasChanges; }
    const std::vector<OfferSyncItem>& Items() const override { return _items; }

    /// Any status but Unchanged sets HasChanges.
    void AddOffer(OfferPtr offer, OfferSyncStatus status);
    template <class Offers>
    void AddOffers(const Offers& offers, OfferSyncStatus status) {
        for (const auto& offer : offers) AddOffer(offer, status);
    }
    /// The other result's items after these (duplicates kept); its changes count as this one's.
    void UnionWith(const ISyncOffersResult& result);

private:
    std::vector<OfferSyncItem> _items;
    bool _hasChanges = false;
};

}  // namespace Wendax::Offers
