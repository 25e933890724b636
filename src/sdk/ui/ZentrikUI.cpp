/*
 * Runs the SDK screen: a consent popup whose OK button unlocks once the terms are ticked, and a
 * debug menu supplied through a set of function links. getInstance finds or builds the single
 * screen, adopts it and wires its buttons, so clicks reach it only after that call. Popup and
 * debug menu show and hide the same game object. The kept instance and the links sit in one
 * process state that a reset clears.
 */
#include "sdk/ui/ZentrikUI.h"

#include "platform/scene/Object.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/device/UrlLauncher.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/Zentrik.h"
#include "sdk/ads/ZentrikAssets.h"
#include "sdk/ui/UIManager.h"

namespace ZentrikSdk {
namespace {

struct UIState {
    Platform::ObjectRef<ZentrikUI> instance;
    ZentrikUIDebugMenuLinks debugMenu;
};

UIState& Kept() {
    static UIState state;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Sdk, [] { state = UIState(); });
    return state;
}

/// By handle: a button may outlive the screen's component.
template <class F>
Platform::Subscription OnClick(const Platform::ObjectRef<Platform::Button>& button, ZentrikUI& ui, F handler) {
    // A screen without this button gets an empty subscription, so each button is optional.
    auto* target = button.Get();
    if (!target) return {};
    return target->OnClick().Subscribe([self = Platform::ObjectRef<ZentrikUI>(&ui), handler] {
        if (auto* screen = self.Get()) (screen->*handler)();
    });
}

void SetActive(const Platform::ObjectRef<Platform::GameObject>& object, bool active) {
    if (auto* target = object.Get()) target->SetActive(active);
}

void SetText(const Platform::ObjectRef<Platform::Text>& label, const char* key) {
    if (auto* text = label.Get()) text->SetText(Zentrik::getLocalizedString(key));
}

}  // namespace

const Platform::Color ZentrikUI::colorAccepted{0.2f, 0.6f, 0.2f, 1.0f};
const Platform::Color ZentrikUI::colorNotAccepted{0.45f, 0.45f, 0.45f, 1.0f};

// _wired, _debugMenuShown and the click subscriptions are left at their defaults, so Wire can
// still subscribe the copy to its own buttons. A new field that belongs to the template must be
// added here, and in RemapReferences too if it is a reference.
ZentrikUI::ZentrikUI(const ZentrikUI& other)
    : Component(other),
      IsPopupShowed(other.IsPopupShowed),
      wasAccepted(other.wasAccepted),
      checkedOn(other.checkedOn),
      checkedOff(other.checkedOff),
      textTitle(other.textTitle),
      textTop(other.textTop),
      textBottom(other.textBottom),
      labelAccept(other.labelAccept),
      labelOk(other.labelOk),
      buttonAccept(other.buttonAccept),
      buttonOk(other.buttonOk),
      gdprPanel(other.gdprPanel),
      debugMenuPanel(other.debugMenuPanel) {}

// Covers the same eleven references the copy constructor takes over, so that the copy can work on
// its own parts instead of the template's.
void ZentrikUI::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(checkedOn);
    remap.Remap(checkedOff);
    remap.Remap(textTitle);
    remap.Remap(textTop);
    remap.Remap(textBottom);
    remap.Remap(labelAccept);
    remap.Remap(labelOk);
    remap.Remap(buttonAccept);
    remap.Remap(buttonOk);
    remap.Remap(gdprPanel);
    remap.Remap(debugMenuPanel);
}

ZentrikUIDebugMenuLinks& ZentrikUI::DebugMenuLinks() { return Kept().debugMenu; }

ZentrikUI* ZentrikUI::getInstance() {
    auto& kept = Kept().instance;
    // The reference turns null when the screen is destroyed; the search below then starts afresh.
    if (kept) return kept.Get();
    auto* found = ZentrikAssets::FindOnRoots<ZentrikUI>();
    if (!found) {
        try {
            auto* root = ZentrikAssets::Instantiate(ZentrikAssets::Instance().ZentrikUI(), ObjectName);
            found = root ? root->GetComponentInChildren<ZentrikUI>(true) : nullptr;
        } catch (...) {
            Platform::Console::LogError("[ZentrikUI] The SDK screen cannot be made: " +
                                        Platform::ErrorMessage(std::current_exception()));
        }
    }
    // Nothing is kept on failure, so the next call searches the scenes and tries the template
    // again.
    if (!found) return nullptr;
    kept = found;
    ZentrikAssets::Adopt(*found, ObjectName);
    found->Wire();
    return found;
}

void ZentrikUI::Wire() {
    // Runs once per component; the flag keeps a later call from subscribing again.
    if (_wired) return;
    _wired = true;
    _acceptClick = OnClick(buttonAccept, *this, &ZentrikUI::ClickAccept);
    _okClick = OnClick(buttonOk, *this, &ZentrikUI::ClickOk);
    // The terms link is a button on the same object as the bottom text; without one the text is
    // simply not clickable.
    if (auto* bottom = textBottom.Get())
        if (auto* terms = bottom->GetComponent<Platform::Button>())
            _termsClick = OnClick(Platform::ObjectRef<Platform::Button>(terms), *this, &ZentrikUI::ClickTerms);
}

void ZentrikUI::CallShowPopup() {
    auto* root = UIManager::Instance();
    if (!root) {
        Platform::Console::LogWarning("[ZentrikUI] The consent popup needs the SDK's screen layer.");
        return;
    }
    // Runs on the screen layer's root because this screen may not exist yet. The step returns true
    // to be called again and false to end; it also ends when no screen can be made, and no popup
    // appears then.
    root->StartRoutine([] {
        if (!RemoteConfigManager::Instance().Initialized) return true;
        if (auto* ui = getInstance()) ui->ShowPopup();
        return false;
    });
}

void ZentrikUI::ShowPopup() {
    IsPopupShowed = true;
    ShowZentrikUI();
    SetActive(gdprPanel, true);
    // Must come before Refresh, which draws from this flag: each opening starts unticked with OK
    // locked, whatever was chosen last time.
    wasAccepted = false;
    SetText(textTitle, gdpr_popup_title);
    SetText(textTop, gdpr_popup_text_top);
    SetText(textBottom, gdpr_popup_text_bottom);
    SetText(labelAccept, gdpr_popup_button_accept);
    SetText(labelOk, gdpr_popup_button_ok);
    Refresh();
}

// Brings the controls in line with wasAccepted. When it is false, OK cannot be pressed, checkedOff
// is visible and the label is grey (0.45); when true, OK works, checkedOn is visible and the label
// is green.
void ZentrikUI::Refresh() {
    if (auto* ok = buttonOk.Get()) ok->SetInteractable(wasAccepted);
    SetActive(checkedOn, wasAccepted);
    SetActive(checkedOff, !wasAccepted);
    if (auto* label = labelAccept.Get()) label->SetColor(wasAccepted ? colorAccepted : colorNotAccepted);
}

// A toggle: a second click takes the acceptance back and locks OK again.
void ZentrikUI::ClickAccept() {
    wasAccepted = !wasAccepted;
    Refresh();
}

// Does not test wasAccepted itself; it relies on Refresh leaving OK interactable only while the
// terms are accepted.
void ZentrikUI::ClickOk() {
    IsPopupShowed = false;
    SetActive(gdprPanel, false);
    HideZentrikUI();
    Platform::Console::Log("ZentrikBridgeEditor [GrantGdprConsent]");
}

void ZentrikUI::ClickTerms() {
    Zentrik::trackEvent("gdpr_privacy_click");
    Platform::UrlLauncher::OpenURL(Zentrik::getLocalizedString(gdpr_privacy_url));
}

void ZentrikUI::ShowDebugMenu() {
    if (_debugMenuShown) return;
    _debugMenuShown = true;
    Zentrik::trackEvent("show_debug_menu");
    ShowZentrikUI();
    const auto& links = Kept().debugMenu;
    if (links.StartVersionsDownload) links.StartVersionsDownload();
    StartRoutine([] {
        // The links are read anew at each step, so one set after the menu was requested still
        // counts. With no VersionCount or a count of 0 the wait goes on; at a count of 1 or more
        // the popup link is called if set, and the routine ends.
        const auto& menu = Kept().debugMenu;
        if (!menu.VersionCount || menu.VersionCount() == 0) return true;
        if (menu.ShowDebugMenuPopup) menu.ShowDebugMenuPopup();
        return false;
    });
}

void ZentrikUI::HideDebugMenu() {
    // Cleared so that the next ShowDebugMenu passes its guard.
    _debugMenuShown = false;
    HideZentrikUI();
    if (const auto& hide = Kept().debugMenu.HideDebugMenuPopup) hide();
}

void ZentrikUI::ShowZentrikUI() { GetGameObject().SetActive(true); }

void ZentrikUI::HideZentrikUI() { GetGameObject().SetActive(false); }

}  // namespace ZentrikSdk
