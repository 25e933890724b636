/*
 * Keeps one toast view for the process and passes show and dismiss calls on to it. Show first runs
 * Prepare, which builds the view when none is loaded, while Dismiss only reaches a view that
 * already exists. The flag, the view reference and the template share one state object, which the
 * process-state reset puts back to its defaults.
 */
#include "sdk/ui/ZentrikToast.h"

#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/GameObject.h"
#include "sdk/ui/SdkUiContent.h"

namespace ZentrikSdk {
namespace {

struct ToastState {
    bool isLoaded = false;
    Platform::ObjectRef<UIZentrikToast> toastUI;
    ZentrikAssets::Template toast = SdkUiContent::FromContent(SdkUiContent::ToastPath);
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
    // The flag is set only once a view was found and adopted, so after a failed attempt the next
    // Show tries again.
    if (state.isLoaded) return;
    UIZentrikToast* view = nullptr;
    try {
        auto* root = ZentrikAssets::Instantiate(state.toast, ObjectName);
        view = root ? root->GetComponentInChildren<UIZentrikToast>(true) : nullptr;
    } catch (...) {
        Platform::Console::LogError("[ZentrikToast] The toast cannot be made: " + Platform::ErrorMessage(std::current_exception()));
    }
    if (!view) return;
    ZentrikAssets::Adopt(*view, ObjectName);
    state.toastUI = view;
    state.isLoaded = true;
}

void ZentrikToast::Show(const std::string& text, float duration, Platform::Color color, ToastPosition position) {
    Prepare();
    // Prepare may have left no view; the message is then dropped.
    if (auto* view = View()) view->Show(text, duration, color, position);
}

void ZentrikToast::Dismiss() {
    if (auto* view = View()) view->Dismiss();
}

}  // namespace ZentrikSdk
