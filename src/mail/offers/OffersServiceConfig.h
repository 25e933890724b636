#pragma once
// What the offers service is configured with.
#include <memory>
#include <vector>

#include "framework/LoggerUtils.h"
#include "mail/offers/IOffersProvider.h"

namespace Wendax::Offers {

struct OffersServiceConfig {
    bool Enabled = true;
    /// Configured, run and synchronised in this order.
    std::vector<std::shared_ptr<IOffersProvider>> Providers;
    Loggers::LoggerList Loggers;
};

}  // namespace Wendax::Offers
