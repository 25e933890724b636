#pragma once
// Configuration of the app review service.
#include <functional>
#include <string>

namespace Wendax {

struct AppReviewServiceConfig {
    /// The other mobile platform's store application id (never read on this platform).
    std::string AppleAppId;
    /// Whether a review may be requested now; none allows every request.
    std::function<bool()> ReviewRequestsFilter;
};

}  // namespace Wendax
