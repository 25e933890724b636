#include "sdk/ui/ZentrikToast.h"

#include "platform/core/ProcessState.h"
#include "platform/scene/GameObject.h"

namespace ZentrikSdk {
namespace {

struct ToastState {
    bool isLoaded = false;
    Platform::ObjectRef<UIZentrikToast> toastUI;
    ZentrikAssets::Template toast = &UIZentrikToast::BuildTemplate;
};

ToastState& State() {
    static ToastState state;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Sdk, [] { state = ToastState(); });
    return state;
}

}  // namespace

bool ZentrikToast::IsLoaded() { return State().isLoaded; }
UIZentrikToast* ZentrikToast::View() { return State().toastUI.Get(); }
ZentrikAssets::Template& ZentrikToast::Toast() { return State().toast; }
void ZentrikToast::OnViewDestroyed() { State().isLoaded = false; }

void ZentrikToast::Prepare() {
    auto& state = State();
    if (state.isLoaded) return;
    auto* root = ZentrikAssets::Instantiate(state.toast, ObjectName);
    auto* view = root ? root->GetComponent<UIZentrikToast>() : nullptr;
    if (!view) return;
    ZentrikAssets::Adopt(*view, ObjectName);
    state.toastUI = view;
    state.isLoaded = true;
}

void ZentrikToast::Show(const std::string& text, float duration, Platform::Color color, ToastPosition position) {
    Prepare();
    if (auto* view = View()) view->Show(text, duration, color, position);
}

void ZentrikToast::Dismiss() {
    if (auto* view = View()) view->Dismiss();
}

}  // namespace ZentrikSdk
