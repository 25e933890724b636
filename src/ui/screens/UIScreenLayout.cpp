/*
 * Keeps the process-wide list of enabled screens, along with the layout values, the screen manager
 * and the load and closing events. Each added screen is placed one order above the highest
 * present, gets a plane distance derived from that order, and is registered for back-button
 * presses if it handles them. Removal reverses the list entry and the registration but leaves the
 * other screens' orders untouched.
 */
#include "ui/screens/UIScreenLayout.h"

#include <algorithm>

#include "framework/IBackButtonHandler.h"
#include "platform/core/ProcessState.h"
#include "ui/screens/UserInputServiceExtensions.h"

namespace Wendax {

namespace {

struct Layout {
    UIScreenConfig values;
    std::shared_ptr<IUIScreenManager> manager;
    // Non-owning, in the order the screens were added. A screen has to be removed before it is
    // destroyed, or a dangling pointer stays here.
    std::vector<IUIScreen*> screens;
    Platform::Event<const Platform::Type&> loaded;
    Platform::Event<const Platform::Type&> closing;
};

Layout& State() {
    static Layout layout;
    // Registered once, on the first call. The reset assigns a fresh Layout into the same object,
    // dropping screens, manager and subscribers together while references to the object itself
    // stay valid.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Ui, [] { State() = Layout{}; });
    return layout;
}

// A cross-cast between two unrelated interfaces, giving null for a screen that does not handle the
// back button.
IBackButtonHandler* HandlerOf(IUIScreen& screen) { return dynamic_cast<IBackButtonHandler*>(&screen); }

}  // namespace

Platform::Event<const Platform::Type&>& UIScreenLayout::ScreenLoaded() { return State().loaded; }
Platform::Event<const Platform::Type&>& UIScreenLayout::ScreenClosing() { return State().closing; }
const std::vector<IUIScreen*>& UIScreenLayout::Screens() { return State().screens; }

int UIScreenLayout::Order() { return State().values.Order; }
void UIScreenLayout::SetOrder(int order) { State().values.Order = order; }
float UIScreenLayout::PlaneDistance() { return State().values.PlaneDistance; }
void UIScreenLayout::SetPlaneDistance(float distance) { State().values.PlaneDistance = distance; }
float UIScreenLayout::PlaneDistanceStep() { return State().values.PlaneDistanceStep; }
void UIScreenLayout::SetPlaneDistanceStep(float step) { State().values.PlaneDistanceStep = step; }
bool UIScreenLayout::UnloadUnusedAssetsAfterClose() { return State().values.UnloadUnusedAssetsAfterClose; }
void UIScreenLayout::SetUnloadUnusedAssetsAfterClose(bool value) {
    State().values.UnloadUnusedAssetsAfterClose = value;
}
const std::shared_ptr<IUIScreenManager>& UIScreenLayout::ScreenManager() { return State().manager; }
void UIScreenLayout::SetScreenManager(std::shared_ptr<IUIScreenManager> manager) {
    State().manager = std::move(manager);
}

int UIScreenLayout::GetMaxOrder() {
    const auto& screens = State().screens;
    if (screens.empty()) return Order();
    // Starts from a real screen rather than the base order, so the result can lie below Order()
    // when the screens present keep lower orders of their own.
    int highest = screens.front()->Order();
    for (const IUIScreen* screen : screens) highest = std::max(highest, screen->Order());
    return highest;
}

void UIScreenLayout::AddScreen(IUIScreen& screen) {
    // Taken before the screen joins the list, so its own previous order has no influence.
    const int highest = GetMaxOrder();
    screen.SetOrder(highest + 1);
    // With base order 10, distance 100 and step -5, the first screen gets order 11 at distance
    // 100, and the second gets order 12 at 95.
    const float distance = PlaneDistance() + PlaneDistanceStep() * static_cast<float>(highest - Order());
    // A canvas at or behind the camera's near plane would not be drawn at all.
    screen.SetPlaneDistance(std::max(distance, MinPlaneDistance));
    State().screens.push_back(&screen);
    if (auto* handler = HandlerOf(screen))
        if (auto* input = UserInputServiceExtensions::Registered())
            UserInputServiceExtensions::AddBackButtonHandler(*input, *handler);
}

void UIScreenLayout::RemoveScreen(IUIScreen& screen) {
    auto& screens = State().screens;
    // Gaps are not closed: with orders 11, 12 and 13, removing 12 makes the next screen 14, while
    // removing 13 lets the next one take 13 again.
    if (auto it = std::find(screens.begin(), screens.end(), &screen); it != screens.end()) screens.erase(it);
    if (auto* handler = HandlerOf(screen))
        if (auto* input = UserInputServiceExtensions::Registered())
            UserInputServiceExtensions::RemoveBackButtonHandler(*input, *handler);
}

}  // namespace Wendax
