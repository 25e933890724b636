#pragma once
// The popup that sends the player to the system settings to allow ad tracking.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace ZentrikSdk {

/// One for the process, on a root object "[ZentrikAdIdPopup]" that survives scene loads; the
/// popup itself is a child shown and hidden by ShowPopup / ClosePopup. Main thread.
class ZentrikAdIdPopup final : public Platform::Component {
public:
    static constexpr const char* HEADER_KEY = "zt_ad_id_header_popup";
    static constexpr const char* SHARE_BUTTON_KEY = "zt_ad_id_share_button_popup";
    static constexpr const char* CLOSE_BUTTON_KEY = "zt_ad_id_close_button_popup";
    static constexpr const char* ObjectName = "[ZentrikAdIdPopup]";

    Platform::ObjectRef<Platform::GameObject> popup;
    Platform::ObjectRef<Platform::Button> shareButton;
    Platform::ObjectRef<Platform::Button> closeButton;
    Platform::ObjectRef<Platform::Text> headerText;
    Platform::ObjectRef<Platform::Text> shareLabel;
    Platform::ObjectRef<Platform::Text> closeLabel;

    /// The kept instance; else one found on a loaded scene's root objects; else a new one from the
    /// ZentrikAssets template. Either way it is named, sorted by the SDK configuration's
    /// canvasSortingOrder and kept across scene loads. Null only when there is no template.
    static ZentrikAdIdPopup* GetInstance();

    /// Share opens the system settings, close closes; labels come from the remote messages.
    void ShowPopup();
    void ClosePopup();
    bool IsShown() const;

    /// The built-in template: a canvas root with this component and a hidden popup holding the
    /// header and the two buttons.
    static void BuildTemplate(Platform::GameObject& root);

protected:
    /// Back from a pause (the player may have changed the setting): shown only while tracking
    /// still calls for it.
    void OnApplicationPause(bool paused) override;

private:
    void Wire();

    bool _wired = false;
    Platform::Subscription _shareClick;
    Platform::Subscription _closeClick;
};

}  // namespace ZentrikSdk

PLATFORM_TYPE_NAME(ZentrikSdk::ZentrikAdIdPopup, "ZentrikSdk.ZentrikAdIdPopup")
