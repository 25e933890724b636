/*
 * Connects a button to the advertising-id popup and, on each enable, refreshes its label and
 * decides from the tracking status whether it is visible.
 */
#include "sdk/ads/ZentrikAdIdButton.h"

#include <string>

#include "sdk/Zentrik.h"
#include "sdk/ads/ZentrikAdIdPopup.h"
#include "sdk/ads/ZentrikAdsHelper.h"
#include "sdk/ads/ZentrikAlertIcon.h"

namespace ZentrikSdk {

void ZentrikAdIdButton::OnEnable() {
    auto* target = button.Get();
    // Enabling again with the same button skips this block, so one click does not open the popup
    // and report twice.
    if (target && _bound.Get() != target) {
        _bound = target;
        // The handle is looked up at click time, so a click after this component is gone does
        // nothing.
        _click = target->OnClick().Subscribe([self = Platform::ObjectRef<ZentrikAdIdButton>(this)] {
            if (auto* owner = self.Get()) owner->ShowAdIdPopup();
        });
    }
    ZentrikAdsHelper::SetLocalizedText(buttonLabel.Get(), AD_ID_KEY);
    const bool alert = ZentrikAlertIcon::ShouldAlert();
    if (target) target->GetGameObject().SetActive(alert);
    if (alert) Zentrik::trackEvent("zt_adid", std::string("show"));
}

void ZentrikAdIdButton::ShowAdIdPopup() {
    if (auto* popup = ZentrikAdIdPopup::GetInstance()) popup->ShowPopup();
    Zentrik::trackEvent("zt_adid", std::string("click"));
}

}  // namespace ZentrikSdk
