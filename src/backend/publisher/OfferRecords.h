/*
 * Describes one store offer twice: as the read-only IOffer interface and as OfferModel, the record
 * behind it. Describe binds the private fields to their JSON keys, and the codec declared at the
 * end uses that binding; apart from SetHash the model offers no setter. The offer's own fields can
 * all be read through IOffer, so callers can work without knowing the model.
 */
#pragma once
// The offers of the offer calls.
#include <cstdint>
#include <optional>
#include <string>

#include "backend/publisher/PublisherRecordRules.h"
#include "platform/data/DateTime.h"
#include "platform/data/JsonValue.h"
#include "platform/data/RecordCodec.h"

namespace Platform {
// A forward declaration is enough here because Describe takes Members by reference. Only the
// source file that defines Describe needs the full template.
template <class T>
class Members;
}

namespace Galvora {

class IOffer : public IHashable {
public:
    virtual const std::string& Id() const = 0;
    virtual const std::string& PublicationId() const = 0;
    virtual const std::optional<Platform::DateTime>& StartAt() const = 0;
    virtual const std::optional<Platform::DateTime>& ExpireAt() const = 0;
    virtual const std::optional<std::int32_t>& Priority() const = 0;
    virtual const std::optional<std::int32_t>& OfferType() const = 0;
    virtual std::int32_t Version() const = 0;
    virtual const std::string& ProductId() const = 0;
    virtual const std::string& DiscountProductId() const = 0;
    virtual const std::string& DiscountValue() const = 0;
    virtual const std::string& TrackingPayload() const = 0;
    virtual const std::optional<Platform::JsonValue>& Loot() const = 0;
    virtual const std::optional<Platform::JsonValue>& CustomData() const = 0;
};

/// Read: one offer. Its start and expiry travel as Unix seconds; loot and custom data hold any
/// JSON as sent.
class OfferModel final : public IOffer {
public:
    const std::string& Id() const override { return _id; }
    const std::optional<std::string>& Hash() const override { return _hash; }
    void SetHash(std::optional<std::string> hash) { _hash = std::move(hash); }
    const std::string& PublicationId() const override { return _publicationId; }
    // An unset start or expiry is passed on as unset, so callers must test the optional before
    // they compare times.
    const std::optional<Platform::DateTime>& StartAt() const override { return _startAt; }
    const std::optional<Platform::DateTime>& ExpireAt() const override { return _expireAt; }
    const std::optional<std::int32_t>& Priority() const override { return _priority; }
    const std::optional<std::int32_t>& OfferType() const override { return _offerType; }
    std::int32_t Version() const override { return _version; }
    const std::string& ProductId() const override { return _productId; }
    const std::string& DiscountProductId() const override { return _discountProductId; }
    const std::string& DiscountValue() const override { return _discountValue; }
    // Plain text taken from the key "extra". Unlike a letter's payload, it is stored directly and
    // not derived from a JSON value on first read.
    const std::string& TrackingPayload() const override { return _trackingPayload; }
    const std::optional<Platform::JsonValue>& Loot() const override { return _loot; }
    const std::optional<Platform::JsonValue>& CustomData() const override { return _customData; }

    static void Describe(Platform::Members<OfferModel>& m);

private:
    std::string _id;
    std::optional<std::string> _hash;
    std::string _publicationId;
    std::optional<Platform::DateTime> _startAt;
    std::optional<Platform::DateTime> _expireAt;
    std::optional<std::int32_t> _priority;
    std::optional<std::int32_t> _offerType;
    // Starts at 0 because it is not optional: an offer whose version was not filled in looks the
    // same as one with version 0.
    std::int32_t _version = 0;
    std::string _productId;
    std::string _discountProductId;
    std::string _discountValue;
    std::string _trackingPayload;
    std::optional<Platform::JsonValue> _loot;
    std::optional<Platform::JsonValue> _customData;
};

}  // namespace Galvora

PLATFORM_EXTERN_RECORD_CODEC(Galvora::OfferModel);
