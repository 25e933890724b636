#pragma once
// The SDK's screen "[ZentrikUI]": the consent popup and the host of the SDK's debug menu.
#include <cstddef>
#include <functional>
#include <memory>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ZentrikSdk {

/// The debug service's part of the debug menu; each may be empty.
struct ZentrikUIDebugMenuLinks {
    /// Starts the download of the SDK's version list.
    std::function<void()> StartVersionsDownload;
    /// The entries of that list so far.
    std::function<std::size_t()> VersionCount;
    std::function<void()> ShowDebugMenuPopup;
    std::function<void()> HideDebugMenuPopup;
};

/// One instance for the process, kept across scene loads on the SDK screen's root, whose canvas
/// sorts at the SDK configuration's canvasSortingOrder. The consent popup has no caller in this
/// game (the native SDK asks for consent itself). Main thread.
class ZentrikUI final : public Platform::Component {
public:
    static constexpr const char* ObjectName = "[ZentrikUI]";
    static constexpr const char* gdpr_popup_title = "gdpr_popup_title";
    static constexpr const char* gdpr_popup_text_top = "gdpr_popup_text_top";
    static constexpr const char* gdpr_popup_text_bottom = "gdpr_popup_text_bottom";
    static constexpr const char* gdpr_popup_button_accept = "gdpr_popup_button_accept";
    static constexpr const char* gdpr_popup_button_ok = "gdpr_popup_button_ok";
    static constexpr const char* gdpr_privacy_url = "gdpr_privacy_url";
    static const Platform::Color colorAccepted;
    static const Platform::Color colorNotAccepted;

    bool IsPopupShowed = false;
    bool wasAccepted = false;
    Platform::ObjectRef<Platform::GameObject> checkedOn;
    Platform::ObjectRef<Platform::GameObject> checkedOff;
    Platform::ObjectRef<Platform::Text> textTitle;
    Platform::ObjectRef<Platform::Text> textTop;
    Platform::ObjectRef<Platform::Text> textBottom;
    Platform::ObjectRef<Platform::Text> labelAccept;
    Platform::ObjectRef<Platform::Text> labelOk;
    Platform::ObjectRef<Platform::Button> buttonAccept;
    Platform::ObjectRef<Platform::Button> buttonOk;
    Platform::ObjectRef<Platform::GameObject> gdprPanel;
    Platform::ObjectRef<Platform::GameObject> debugMenuPanel;

    /// The kept instance; else one on a root object of the scenes; else a new one from the
    /// ZentrikAssets screen template of the display's orientation, wired to its buttons. Null
    /// when the template makes none or fails (logged).
    ZentrikUI() = default;
    /// A template's copy: its settings and parts, not its wiring.
    ZentrikUI(const ZentrikUI& other);

    static ZentrikUI* getInstance();
    static ZentrikUIDebugMenuLinks& DebugMenuLinks();

    /// Waits (on the screen layer's root) until the remote configuration is there, then ShowPopup.
    static void CallShowPopup();
    /// The consent popup with the remote messages' texts, not yet accepted.
    void ShowPopup();
    void ClickAccept();
    void ClickOk();
    /// Reports "gdpr_privacy_click" and opens the privacy page the remote messages name.
    void ClickTerms();

    /// Once until hidden: reports "show_debug_menu", shows the screen, starts the version list's
    /// download and opens the debug menu once the list has an entry.
    void ShowDebugMenu();
    void HideDebugMenu();
    bool IsDebugMenuShown() const { return _debugMenuShown; }
    void ShowZentrikUI();
    void HideZentrikUI();

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<ZentrikUI>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void Wire();
    void Refresh();

    bool _debugMenuShown = false;
    bool _wired = false;
    Platform::Subscription _acceptClick;
    Platform::Subscription _okClick;
    Platform::Subscription _termsClick;
};

}  // namespace ZentrikSdk

PLATFORM_TYPE_NAME(ZentrikSdk::ZentrikUI, "ZentrikSdk.ZentrikUI")
