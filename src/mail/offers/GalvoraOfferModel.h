#pragma once
// An offer as the publisher's services send it and the server offers provider stores it, and the
// offers made of it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/ILogger.h"
#include "mail/offers/Offer.h"
#include "mail/offers/OfferModel.h"
#include "platform/data/JsonValue.h"
#include "platform/data/RecordCodec.h"
#include "platform/data/RecordSerializer.h"

namespace Galvora {
class IOffer;
}

namespace Wendax::Offers {

/// Turns a store id into the game's product id.
using ProductIdResolver = std::function<std::string(const std::string& storeId)>;

/// JSON form: the OfferModel members, then "ServerOfferId", "Priority" and "Version" (always
/// written), "FullPriceStoreId", "StoreId", "DiscountValue", "TrackingPayload" and "Reward" (left
/// out while absent). The product ids are not stored: they are resolved each time the record
/// becomes an offer.
class GalvoraOfferModel : public OfferModel {
public:
    GalvoraOfferModel() = default;
    /// From a server offer: its publication id is the record's id, its id the server offer id.
    /// InvalidOperationException "Nullable object must have a value." when it has no offer type.
    explicit GalvoraOfferModel(const Galvora::IOffer& offer);

    std::optional<std::string> ServerOfferId;
    std::int32_t Priority = 0;
    std::int32_t Version = 0;
    std::optional<std::string> FullPriceStoreId;
    std::optional<std::string> FullPriceProductId;
    std::optional<std::string> StoreId;
    std::optional<std::string> ProductId;
    std::optional<std::string> DiscountValue;
    std::optional<std::string> TrackingPayload;
    Platform::JsonValue Reward;

    /// The id (see OfferModel), a reward, and a product or store id; each missing one logged at
    /// error level ("Offer model '<id>' has no reward." / "... has no ProductId/StoreId.").
    bool Validate(Loggers::ILogger* logger) const override;
    /// Fills each missing product id from its store id through the resolver (nothing without
    /// one); a resolver's error is logged and leaves that product id none.
    void ResolveProductIds(const ProductIdResolver& resolver, Loggers::ILogger* logger);

    static void Describe(Platform::Members<GalvoraOfferModel>& m);

private:
    static std::optional<std::string> ResolveProductId(const ProductIdResolver& resolver,
                                                       const std::optional<std::string>& storeId,
                                                       Loggers::ILogger* logger);
};

template <class TReward = void, class TData = void>
class GalvoraOffer;

/// The offer of a record: valid with a reward and a product id, so an offer whose store id did not
/// resolve is never available. GalvoraOffer<TReward> and GalvoraOffer<TReward, TData> hold the
/// reward (and the data) read as those types, a default one when there is none.
template <>
class GalvoraOffer<void, void> : public Offer {
public:
    explicit GalvoraOffer(const GalvoraOfferModel& model);

    const std::optional<std::string>& ServerOfferId() const { return _serverOfferId; }
    std::int32_t Priority() const { return _priority; }
    std::int32_t Version() const { return _version; }
    const std::optional<std::string>& FullPriceProductId() const { return _fullPriceProductId; }
    const std::optional<std::string>& ProductId() const { return _productId; }
    const std::optional<std::string>& DiscountValue() const { return _discountValue; }
    const std::optional<std::string>& TrackingPayload() const { return _trackingPayload; }
    const Platform::JsonValue& Reward() const { return _reward; }
    const Platform::JsonValue& Data() const { return _data; }
    bool IsValid() const override;

private:
    std::optional<std::string> _serverOfferId;
    std::int32_t _priority;
    std::int32_t _version;
    std::optional<std::string> _fullPriceProductId;
    std::optional<std::string> _productId;
    std::optional<std::string> _discountValue;
    std::optional<std::string> _trackingPayload;
    Platform::JsonValue _reward;
    Platform::JsonValue _data;
};

namespace GalvoraOfferDetail {
/// The JSON value read as a T: the default T for none; SerializationException when it is no T.
template <class T>
T ReadAs(const Platform::JsonValue& value) {
    if (value.is_null()) return T{};
    return Platform::RecordSerializer::FromDocument<T>(value).value_or(T{});
}
}  // namespace GalvoraOfferDetail

template <class TReward>
class GalvoraOffer<TReward, void> : public GalvoraOffer<> {
public:
    explicit GalvoraOffer(const GalvoraOfferModel& model)
        : GalvoraOffer<>(model), _typedReward(GalvoraOfferDetail::ReadAs<TReward>(model.Reward)) {}
    const TReward& Reward() const { return _typedReward; }

private:
    TReward _typedReward;
};

template <class TReward, class TData>
class GalvoraOffer : public GalvoraOffer<> {
public:
    explicit GalvoraOffer(const GalvoraOfferModel& model)
        : GalvoraOffer<>(model),
          _typedReward(GalvoraOfferDetail::ReadAs<TReward>(model.Reward)),
          _typedData(GalvoraOfferDetail::ReadAs<TData>(model.Data())) {}
    const TReward& Reward() const { return _typedReward; }
    const TData& Data() const { return _typedData; }

private:
    TReward _typedReward;
    TData _typedData;
};

}  // namespace Wendax::Offers

PLATFORM_EXTERN_RECORD_CODEC(Wendax::Offers::GalvoraOfferModel);
