#pragma once
// The publisher services identity as the backend client's storage writes read it: set by the
// identity's Initialize, none before.
#include <cstdint>
#include <optional>
#include <string>

namespace Galvora::Backend {

class IGalvoraServices {
public:
    virtual ~IGalvoraServices() = default;
    virtual const std::string& AppKey() const = 0;
    virtual const std::string& AppVersion() const = 0;
    virtual const std::string& DeviceId() const = 0;
    virtual const std::optional<std::string>& Idfa() const = 0;
    /// The providers' values, read anew each time; 0 without a provider. A provider's error
    /// passes through.
    virtual std::int32_t GetPlayingTime() const = 0;
    virtual std::int32_t GetLevel() const = 0;
};

/// Main thread.
class QVXInject {
public:
    /// Null until the identity is initialised.
    static const IGalvoraServices* Services();
    static void SetServices(const IGalvoraServices* services);
};

}  // namespace Galvora::Backend
