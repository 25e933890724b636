#pragma once
// The base of every provider's offers: the fields all offers have, fixed at construction.
#include <optional>
#include <string>
#include <utility>

#include "mail/offers/IOffer.h"

namespace Wendax::Offers {

/// IsConsumed and IsDismissed ask OffersService::Instance() (InvalidOperationException "Service is
/// not configured." while it has no stored record); IsExpired compares with the current UTC time;
/// IsAvailable is IsValid, then not IsExpired, IsConsumed, IsDismissed, stopping at the first
/// that fails. A provider's offer says whether it is valid.
class Offer : public IOffer {
public:
    const std::string& Id() const override { return _id; }
    const std::optional<std::string>& Hash() const override { return _hash; }
    OfferType Type() const override { return _type; }
    const std::optional<Platform::DateTime>& StartTime() const override { return _startTime; }
    const std::optional<Platform::DateTime>& EndTime() const override { return _endTime; }
    bool IsExpired() const override;
    bool IsAvailable() const override;
    bool IsConsumed() const override;
    bool IsDismissed() const override;

protected:
    Offer(std::string id, std::optional<std::string> hash, OfferType type, std::optional<Platform::DateTime> startTime,
          std::optional<Platform::DateTime> endTime)
        : _id(std::move(id)), _hash(std::move(hash)), _type(type), _startTime(startTime), _endTime(endTime) {}

private:
    std::string _id;
    std::optional<std::string> _hash;
    OfferType _type;
    std::optional<Platform::DateTime> _startTime;
    std::optional<Platform::DateTime> _endTime;
};

}  // namespace Wendax::Offers
