#pragma once
// The button that opens the advertising-id popup.
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace ZentrikSdk {

/// On enable: takes its label from the remote messages and is shown (reporting "zt_adid" "show")
/// only while tracking calls for an alert. Keep the button on a child object: hiding it must not
/// disable this component in the middle of its own enable. Main thread.
class ZentrikAdIdButton final : public Platform::Component {
public:
    static constexpr const char* AD_ID_KEY = "zt_ad_id_button";

    Platform::ObjectRef<Platform::Text> buttonLabel;
    Platform::ObjectRef<Platform::Button> button;

    /// Bound to the button's click: opens the popup and reports "zt_adid" "click".
    void ShowAdIdPopup();

protected:
    void OnEnable() override;

private:
    /// The button the click is bound to (bound once per button).
    Platform::ObjectRef<Platform::Button> _bound;
    Platform::Subscription _click;
};

}  // namespace ZentrikSdk

PLATFORM_TYPE_NAME(ZentrikSdk::ZentrikAdIdButton, "ZentrikSdk.ZentrikAdIdButton")
