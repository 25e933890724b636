/*
 * Turns the platform and system enums into the names sent with a feedback, and fills a new
 * configuration with the application's own identifiers.
 */
#include "devconsole/support/SupportTypes.h"

#include "platform/device/ApplicationInfo.h"

namespace Wendax::Support {

std::string NameOf(Platform platform) {
    switch (platform) {
        case Platform::Undefined: return "Undefined";
        case Platform::Standalone: return "Standalone";
        case Platform::GooglePlay: return "GooglePlay";
        case Platform::Apple: return "Apple";
        case Platform::Amazon: return "Amazon";
        case Platform::Huaewi: return "Huaewi";
    }
    // Reached only by a number outside the enum: a value cast from 9 is sent as "9".
    return std::to_string(static_cast<int>(platform));
}

std::string NameOf(OSFamily family) {
    switch (family) {
        case OSFamily::Undefined: return "Undefined";
        case OSFamily::Windows: return "Windows";
        case OSFamily::Linux: return "Linux";
        case OSFamily::Mac: return "Mac";
        case OSFamily::Android: return "Android";
        case OSFamily::Ios: return "Ios";
    }
    return std::to_string(static_cast<int>(family));
}

// Endpoint and AppToken start empty, so an enabled default configuration makes Run throw until
// both are set, for instance by the module's action.
SupportServiceConfig::SupportServiceConfig()
    : AppId(::Platform::ApplicationInfo::PackageId()), AppVersion(::Platform::ApplicationInfo::Version()) {}

}  // namespace Wendax::Support
