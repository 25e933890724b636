/*
 * Finds or builds the process's advertising-id popup and runs its buttons and visibility.
 * GetInstance supplies the component, and ShowPopup wires the buttons on first use, refreshes the
 * labels and activates the panel. The component sits on the root and only the child panel is
 * switched, so it can react to the end of a pause while the popup is hidden.
 */
#include "sdk/ads/ZentrikAdIdPopup.h"

#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "sdk/ZTBridgeManager.h"
#include "sdk/ZTManager.h"
#include "sdk/ads/ZentrikAdsHelper.h"
#include "sdk/ads/ZentrikAlertIcon.h"
#include "sdk/ads/ZentrikAssets.h"

namespace ZentrikSdk {
namespace {

Platform::ObjectRef<ZentrikAdIdPopup>& Kept() {
    static Platform::ObjectRef<ZentrikAdIdPopup> instance;
    return instance;
}

// Gives back two things: the button as the return value, and the text of its "Label" child through
// the reference parameter.
Platform::Button& AddButton(Platform::GameObject& parent, const std::string& name,
                            Platform::ObjectRef<Platform::Text>& label) {
    auto& object = parent.CreateChild(name);
    label = &object.CreateChild("Label").AddComponent<Platform::Text>();
    return object.AddComponent<Platform::Button>();
}

}  // namespace

ZentrikAdIdPopup* ZentrikAdIdPopup::GetInstance() {
    if (Kept()) return Kept().Get();
    auto* found = ZentrikAssets::FindOnRoots<ZentrikAdIdPopup>();
    if (!found) {
        auto* root = ZentrikAssets::Instantiate(ZentrikAssets::Instance().adIdPopup, ObjectName);
        // A template that puts no ZentrikAdIdPopup on its root also ends in null here.
        found = root ? root->GetComponent<ZentrikAdIdPopup>() : nullptr;
    }
    // Nothing is kept after a failure, so the next call searches and builds again.
    if (found) {
        Kept() = found;
        ZentrikAssets::Adopt(*found, ObjectName);
    }
    return found;
}


void ZentrikAdIdPopup::Wire() {
    if (_wired) return;
    // Set even when a button is missing, so both button fields must be filled before the first
    // ShowPopup; later changes are not wired.
    _wired = true;
    if (auto* share = shareButton.Get())
        _shareClick = share->OnClick().Subscribe([] { ZTBridgeManager::Instance().OpenSystemSettings(); });
    if (auto* close = closeButton.Get()) {
        // By handle: the button may outlive this component.
        _closeClick = close->OnClick().Subscribe([self = Platform::ObjectRef<ZentrikAdIdPopup>(this)] {
            if (auto* popup = self.Get()) popup->ClosePopup();
        });
    }
}

void ZentrikAdIdPopup::ShowPopup() {
    Wire();
    // The labels are written on every show, before the panel becomes active, so a message that
    // arrived since the last show is picked up.
    ZentrikAdsHelper::SetLocalizedText(headerText.Get(), HEADER_KEY);
    ZentrikAdsHelper::SetLocalizedText(shareLabel.Get(), SHARE_BUTTON_KEY);
    ZentrikAdsHelper::SetLocalizedText(closeLabel.Get(), CLOSE_BUTTON_KEY);
    if (auto* object = popup.Get()) object->SetActive(true);
}

void ZentrikAdIdPopup::ClosePopup() {
    if (auto* object = popup.Get()) object->SetActive(false);
}

bool ZentrikAdIdPopup::IsShown() const {
    auto* object = popup.Get();
    // Asks for the state in the hierarchy: an active panel under an inactive root counts as not
    // shown.
    return object && object->ActiveInHierarchy();
}

void ZentrikAdIdPopup::OnApplicationPause(bool paused) {
    if (paused) return;
    // Only the status is consulted, so a return with "Denied" opens the popup even if it was
    // closed before the pause.
    if (ZentrikAlertIcon::ShouldAlert())
        ShowPopup();
    else
        ClosePopup();
}

void ZentrikAdIdPopup::BuildTemplate(Platform::GameObject& root) {
    root.AddComponent<Platform::Canvas>();
    auto& component = root.AddComponent<ZentrikAdIdPopup>();
    auto& panel = root.CreateChild("Popup");
    // Instantiate later activates the root alone, so the panel stays hidden until ShowPopup.
    panel.SetActive(false);
    component.popup = &panel;
    component.headerText = &panel.CreateChild("Header").AddComponent<Platform::Text>();
    component.shareButton = &AddButton(panel, "ShareButton", component.shareLabel);
    component.closeButton = &AddButton(panel, "CloseButton", component.closeLabel);
}

}  // namespace ZentrikSdk
