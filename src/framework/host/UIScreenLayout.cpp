/*
 * Keeps the screen layout values and the current screen manager in one process-wide state that the
 * static accessors read and write. The state is created on first use and returns to its defaults
 * when the registered reset runs.
 */
#include "framework/host/UIScreenLayout.h"

#include "platform/core/ProcessState.h"

namespace Wendax {

namespace {

struct Layout {
    UIScreenConfig values;
    std::shared_ptr<IUIScreenManager> manager;
};

Layout& State() {
    static Layout layout;
    // Being static, the reset is registered once, at the first access. It assigns a fresh Layout
    // to the same object, which also drops this state's share of the manager.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Framework,
                                                          [] { State() = Layout{}; });
    return layout;
}

}  // namespace

int UIScreenLayout::Order() { return State().values.Order; }
void UIScreenLayout::SetOrder(int order) { State().values.Order = order; }
float UIScreenLayout::PlaneDistance() { return State().values.PlaneDistance; }
void UIScreenLayout::SetPlaneDistance(float distance) { State().values.PlaneDistance = distance; }
// With the defaults, 900 and a step of -10, stacked screens get 900, 890, 880.
float UIScreenLayout::PlaneDistanceStep() { return State().values.PlaneDistanceStep; }
void UIScreenLayout::SetPlaneDistanceStep(float step) { State().values.PlaneDistanceStep = step; }
bool UIScreenLayout::UnloadUnusedAssetsAfterClose() { return State().values.UnloadUnusedAssetsAfterClose; }
void UIScreenLayout::SetUnloadUnusedAssetsAfterClose(bool value) { State().values.UnloadUnusedAssetsAfterClose = value; }
// The reference is to the shared slot, so it follows later changes and resets; copy the pointer to
// hold on to a manager.
const std::shared_ptr<IUIScreenManager>& UIScreenLayout::ScreenManager() { return State().manager; }
void UIScreenLayout::SetScreenManager(std::shared_ptr<IUIScreenManager> manager) { State().manager = std::move(manager); }

}  // namespace Wendax
