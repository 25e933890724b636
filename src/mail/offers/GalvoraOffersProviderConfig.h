#pragma once
// What a server offers provider (or its test variant) is built with.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mail/offers/GalvoraOfferModel.h"
#include "mail/offers/IOffer.h"
#include "platform/core/TimeSpan.h"

namespace Galvora {
class IUserDataProvider;
}

namespace Wendax::Offers {

struct GalvoraOffersProviderConfig {
    using Factory = std::function<OfferPtr(const GalvoraOfferModel&)>;

    /// Offer format versions the game understands, each once, in the order added; sent with every
    /// fetch (the single version 1 when there are none).
    const std::vector<std::int32_t>& Versions() const { return _versions; }
    void AddVersions(std::initializer_list<std::int32_t> versions) {
        for (auto version : versions)
            if (std::find(_versions.begin(), _versions.end(), version) == _versions.end()) _versions.push_back(version);
    }

    /// The player's A/B group, sent when not empty.
    std::optional<std::string> Group;
    /// Writes the player's user data before each fetch.
    std::shared_ptr<Galvora::IUserDataProvider> UserDataProvider;
    /// Builds the offer of a record; none builds a GalvoraOffer.
    Factory OffersFactory;
    /// Turns a record's store ids into product ids.
    ProductIdResolver IapProductIdResolver;
    /// Whether synchronising is allowed now; none allows it always.
    std::function<bool()> CanSyncPredicate;
    bool AutoSync = true;
    /// Raised to 3 minutes when shorter.
    std::optional<Platform::TimeSpan> AutoSyncPeriod = Platform::TimeSpan::FromMinutes(10);

private:
    std::vector<std::int32_t> _versions;
};

}  // namespace Wendax::Offers
