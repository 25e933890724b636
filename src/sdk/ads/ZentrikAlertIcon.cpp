/*
 * Decides whether tracking status calls for an alert and switches an icon to match. The status
 * comes from an installed source if there is one, otherwise from the bridge.
 */
#include "sdk/ads/ZentrikAlertIcon.h"

#include <utility>

#include "platform/core/ProcessState.h"
#include "platform/scene/GameObject.h"
#include "sdk/ZTBridgeManager.h"

namespace ZentrikSdk {
namespace {

ZentrikAlertIcon::StatusSource& Source() {
    static ZentrikAlertIcon::StatusSource source;
    // Registered once, on first use; the reset removes an installed source, so the bridge answers
    // again.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Sdk, [] { Source() = nullptr; });
    return source;
}

}  // namespace

bool ZentrikAlertIcon::CheckATTStatus(const std::string& status) {
    return status == "Denied" || status == "NotDetermined" || status == "Restricted";
}

std::string ZentrikAlertIcon::GetATTStatus() {
    if (Source()) return Source()();
    // A missing status becomes an empty string, which CheckATTStatus does not list, so it raises
    // no alert.
    return ZTBridgeManager::Instance().GetATTStatus().value_or("");
}

void ZentrikAlertIcon::SetATTStatusSource(StatusSource source) { Source() = std::move(source); }

void ZentrikAlertIcon::OnEnable() {
    if (auto* object = icon.Get()) object->SetActive(ShouldAlert());
}

}  // namespace ZentrikSdk
