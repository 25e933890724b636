#pragma once
// The alert icon shown while the player has not allowed ad tracking.
#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace ZentrikSdk {

/// On enable, shows its icon exactly when the tracking status calls for an alert. Main thread.
class ZentrikAlertIcon final : public Platform::Component {
public:
    using StatusSource = std::function<std::string()>;

    Platform::ObjectRef<Platform::GameObject> icon;

    /// True for "Denied", "NotDetermined" and "Restricted"; false for anything else.
    static bool CheckATTStatus(const std::string& status);
    /// The native SDK's tracking status ("None" on this platform, so nothing alerts), or what the
    /// installed source says.
    static std::string GetATTStatus();
    static bool ShouldAlert() { return CheckATTStatus(GetATTStatus()); }
    /// Replaces the native answer (another platform's status, tests); none restores it.
    static void SetATTStatusSource(StatusSource source);

protected:
    void OnEnable() override;
};

}  // namespace ZentrikSdk

PLATFORM_TYPE_NAME(ZentrikSdk::ZentrikAlertIcon, "ZentrikSdk.ZentrikAlertIcon")
