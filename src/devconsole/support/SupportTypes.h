#pragma once
// What the support service sends about the application and the device, and its configuration.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Wendax::Support {

/// The store the application came from; sent by name.
enum class Platform : std::int32_t { Undefined = 0, Standalone = 1, GooglePlay = 2, Apple = 3, Amazon = 4, Huaewi = 5 };
/// The operating-system family; sent by name.
enum class OSFamily : std::int32_t { Undefined = 0, Windows = 1, Linux = 2, Mac = 3, Android = 4, Ios = 5 };

std::string NameOf(Platform platform);
std::string NameOf(OSFamily family);

/// An icon shown while a feedback is sent.
class IUploadIconView {
public:
    virtual ~IUploadIconView() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// The framework holds no endpoint and no token: both come from the configuration.
struct SupportServiceConfig {
    SupportServiceConfig();

    bool Enabled = true;
    /// Absolute URL of the support server's API; request paths are relative to it.
    std::string Endpoint;
    /// The application's identifier and version as the platform reports them.
    std::string AppId;
    std::string AppVersion;
    /// The application's secret token for the support server: sent in the "app-token" header,
    /// never logged.
    std::string AppToken;
    std::shared_ptr<IUploadIconView> UploadIcon;
};

}  // namespace Wendax::Support
