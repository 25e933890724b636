#pragma once
// The publisher services identity as the services see it.
#include <optional>
#include <string>

#include "backend/publisher/GalvoraServicesConfig.h"

namespace Galvora {

class IGalvoraServices {
public:
    virtual ~IGalvoraServices() = default;
    virtual const std::string& DeviceId() const = 0;
    /// None when the configuration gave none, or the all-zero id.
    virtual const std::optional<std::string>& Idfa() const = 0;
    /// Fills the identity once for the process; a later call changes nothing. A missing
    /// configuration or key throws ArgumentNullException ("config", "AppKey") and leaves it empty.
    virtual void Initialize(const GalvoraServicesConfig* config) = 0;
    /// NullReferenceException "AppKey is null or empty." while there is no key.
    virtual const std::string& GetRequiredAppKey() const = 0;
};

}  // namespace Galvora
