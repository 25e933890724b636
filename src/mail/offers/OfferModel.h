#pragma once
// An offer as providers receive and store it, with its JSON form, and the small rules on models.
#include <optional>
#include <string>

#include "framework/ILogger.h"
#include "mail/offers/IOffer.h"
#include "platform/data/DateTime.h"
#include "platform/data/JsonValue.h"
#include "platform/data/RecordCodec.h"

namespace Wendax::Offers {

/// Get and set access to an offer's stored members; a null Data is none.
class IOfferModel {
public:
    virtual ~IOfferModel() = default;
    virtual const std::string& Id() const = 0;
    virtual void SetId(std::string id) = 0;
    virtual const std::optional<std::string>& Hash() const = 0;
    virtual void SetHash(std::optional<std::string> hash) = 0;
    virtual OfferType Type() const = 0;
    virtual void SetType(OfferType type) = 0;
    virtual const std::optional<Platform::DateTime>& StartTime() const = 0;
    virtual void SetStartTime(std::optional<Platform::DateTime> time) = 0;
    virtual const std::optional<Platform::DateTime>& EndTime() const = 0;
    virtual void SetEndTime(std::optional<Platform::DateTime> time) = 0;
    /// The provider's content, any JSON value.
    virtual const Platform::JsonValue& Data() const = 0;
    virtual void SetData(Platform::JsonValue data) = 0;
    /// The id is usable (not empty, not white space); otherwise logs "Offer model has no Id." at
    /// error level to the logger when there is one.
    virtual bool Validate(Loggers::ILogger* logger) const = 0;
};

/// JSON form: {"Id", "Hash", "Type", "StartTime", "EndTime", "Data"}, in that order; "Id" is
/// required (a document without it, or with null, does not read), "Type" is always written as
/// its number, every other member is left out while absent. Dates are ISO 8601. Each provider's
/// model derives from it (Describe: `m.Base<OfferModel>()` first).
class OfferModel : public IOfferModel {
public:
    const std::string& Id() const override { return _id; }
    void SetId(std::string id) override { _id = std::move(id); }
    const std::optional<std::string>& Hash() const override { return _hash; }
    void SetHash(std::optional<std::string> hash) override { _hash = std::move(hash); }
    OfferType Type() const override { return _type; }
    void SetType(OfferType type) override { _type = type; }
    const std::optional<Platform::DateTime>& StartTime() const override { return _startTime; }
    void SetStartTime(std::optional<Platform::DateTime> time) override { _startTime = time; }
    const std::optional<Platform::DateTime>& EndTime() const override { return _endTime; }
    void SetEndTime(std::optional<Platform::DateTime> time) override { _endTime = time; }
    const Platform::JsonValue& Data() const override { return _data; }
    void SetData(Platform::JsonValue data) override { _data = std::move(data); }
    bool Validate(Loggers::ILogger* logger) const override;

    static void Describe(Platform::Members<OfferModel>& m);

private:
    std::string _id;
    std::optional<std::string> _hash;
    OfferType _type = OfferType::Undefined;
    std::optional<Platform::DateTime> _startTime;
    std::optional<Platform::DateTime> _endTime;
    Platform::JsonValue _data;
};

class OfferModelExtensions {
public:
    /// The hash is neither missing nor empty.
    static bool HasHash(const IOfferModel& model);
    /// The offers service's IsOfferConsumed of the model's id, or else its IsOfferDismissed
    /// ("Service is not configured." while the service has no stored record).
    static bool IsConsumedOrDismissed(const IOfferModel& model);
};

}  // namespace Wendax::Offers

PLATFORM_EXTERN_RECORD_CODEC(Wendax::Offers::OfferModel);
