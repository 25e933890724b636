#pragma once
// The model hash, the offer and model indexes, and the two merges of offers.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/ILogger.h"
#include "framework/MD5HashUtils.h"
#include "mail/offers/IOffer.h"
#include "mail/offers/OffersCollection.h"
#include "mail/offers/SyncOffersResult.h"
#include "platform/data/OrderedMap.h"
#include "platform/data/RecordSerializer.h"

namespace Wendax::Offers {

using OffersDictionary = Platform::OrderedMap<std::string, OfferPtr>;
template <class TModel>
using ModelsDictionary = Platform::OrderedMap<std::string, TModel*>;

class OffersServiceUtils {
public:
    /// MD5 of the UTF-8 bytes of the record's compact JSON text, as 32 lower-case hexadecimal
    /// digits. A model whose hash is not set yet is hashed without its "Hash" member.
    template <class T>
    static std::string GenerateHash(const T& record) {
        return MD5HashUtils::CalculateHash(std::string_view(Platform::RecordSerializer::ToJson(record)));
    }

    /// 0 for none, the element count of a collection, -1 for a sequence that does not report it.
    template <class C>
    static std::int64_t GetCapacity(const C* collection) {
        return CapacityOf(collection);
    }

    /// Offers by id, in order (empty for none). DuplicateKeyException for an id twice.
    template <class Offers>
    static OffersDictionary CreateOffersDictionary(const Offers* offers) {
        OffersDictionary dictionary;
        if (!offers) return dictionary;
        for (const auto& offer : *offers) dictionary.Add(offer->Id(), offer);
        return dictionary;
    }
    /// Models by id, in order (empty for none). DuplicateKeyException for an id twice.
    template <class Models>
    static auto CreateModelsDictionary(Models* models) {
        ModelsDictionary<std::remove_reference_t<decltype(Model(*std::begin(*models)))>> dictionary;
        if (!models) return dictionary;
        for (auto& entry : *models) {
            auto& model = Model(entry);
            dictionary.Add(model.Id(), &model);
        }
        return dictionary;
    }

    /// The difference from `baseOffers` to `newOffers` (sequences of OfferPtr; none for an empty
    /// base): each new offer Unchanged (the base object) when a base offer has its id and hash,
    /// Changed when only the id matches, else Added; then the base offers left, Removed, in base
    /// order. DuplicateKeyException for an id twice in the base.
    template <class Base, class New>
    static std::shared_ptr<SyncOffersResult> MergeOffers(const Base* baseOffers, const New& newOffers) {
        OffersDictionary base = CreateOffersDictionary(baseOffers);
        auto result = std::make_shared<SyncOffersResult>(base.size());
        for (const auto& offer : newOffers) {
            OfferPtr* old = base.TryGetValue(offer->Id());
            if (!old) {
                result->AddOffer(offer, OfferSyncStatus::Added);
                continue;
            }
            OfferPtr held = std::move(*old);
            base.erase(offer->Id());
            if (held->Hash() == offer->Hash())
                result->AddOffer(std::move(held), OfferSyncStatus::Unchanged);
            else
                result->AddOffer(offer, OfferSyncStatus::Changed);
        }
        for (auto& [id, offer] : base) result->AddOffer(offer, OfferSyncStatus::Removed);
        return result;
    }

    /// Turns a provider's fresh models (a sequence of models, or of pointers to them) into its next
    /// offers. `oldOffers` (its current offers by id) is consumed; `newOffers` (empty) receives the
    /// next ones; `offersFactory(model)` makes an offer or null. Per model in order: an invalid one
    /// (see Validate) or one whose hash is the held offer's keeps the held offer, Unchanged; a
    /// changed one is rebuilt, Changed; a new one is Added; an invalid one without a held offer,
    /// or one the factory makes nothing of, adds nothing. Offers left in `oldOffers` are Removed,
    /// in its order. Results go into `result` (made when null) and are returned.
    /// DuplicateKeyException for an offer id twice in `newOffers`.
    template <class Models, class Factory>
    static std::shared_ptr<SyncOffersResult> MergeOffers(Models& newModels, OffersDictionary& oldOffers,
                                                         OffersCollection<IOffer>& newOffers,
                                                         const Factory& offersFactory,
                                                         std::shared_ptr<SyncOffersResult> result,
                                                         Loggers::ILogger* logger) {
        if (!result) {
            const auto capacity = GetCapacity(&newModels);
            result = capacity >= 1 ? std::make_shared<SyncOffersResult>(static_cast<std::size_t>(capacity))
                                   : std::make_shared<SyncOffersResult>();
        }
        for (auto& entry : newModels) {
            auto& model = Model(entry);
            const bool valid = model.Validate(logger);
            auto status = OfferSyncStatus::Added;
            if (OfferPtr* held = oldOffers.TryGetValue(model.Id())) {
                if (!valid || model.Hash() == (*held)->Hash()) {
                    OfferPtr kept = std::move(*held);
                    oldOffers.erase(model.Id());
                    newOffers.Add(kept);
                    result->AddOffer(std::move(kept), OfferSyncStatus::Unchanged);
                    continue;
                }
                status = OfferSyncStatus::Changed;
            }
            if (!valid) continue;
            OfferPtr offer = offersFactory(model);
            if (!offer) continue;
            oldOffers.erase(offer->Id());
            newOffers.Add(offer);
            result->AddOffer(std::move(offer), status);
        }
        for (auto& [id, offer] : oldOffers) result->AddOffer(offer, OfferSyncStatus::Removed);
        oldOffers.clear();
        return result;
    }

private:
    template <class T>
    static T& Model(T& model) {
        return model;
    }
    template <class T>
    static T& Model(T* model) {
        return *model;
    }
    template <class T>
    static T& Model(const std::shared_ptr<T>& model) {
        return *model;
    }
};

}  // namespace Wendax::Offers
