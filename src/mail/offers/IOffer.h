#pragma once
// An offer as the game sees it: what every offer has, whatever its provider adds.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/data/DateTime.h"

namespace Wendax::Offers {

/// Providers give the values their meaning.
enum class OfferType : std::int32_t { Undefined = 0, Simple = 1, OneTime = 2 };

/// An offer of some offers provider. Consumed and dismissed marks are the offers service's (by
/// id), not the offer's own. Main thread.
class IOffer {
public:
    virtual ~IOffer() = default;
    /// Unique among the offers of every provider.
    virtual const std::string& Id() const = 0;
    /// Digest of the content: two versions of an offer with equal hashes are the same.
    virtual const std::optional<std::string>& Hash() const = 0;
    virtual OfferType Type() const = 0;
    virtual const std::optional<Platform::DateTime>& StartTime() const = 0;
    virtual const std::optional<Platform::DateTime>& EndTime() const = 0;
    virtual bool IsValid() const = 0;
    /// Not started yet or ended, now (UTC).
    virtual bool IsExpired() const = 0;
    /// Valid, not expired, not consumed, not dismissed.
    virtual bool IsAvailable() const = 0;
    virtual bool IsConsumed() const = 0;
    virtual bool IsDismissed() const = 0;
};

using OfferPtr = std::shared_ptr<IOffer>;

}  // namespace Wendax::Offers
