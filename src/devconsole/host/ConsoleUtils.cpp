/*
 * Gives static access to the clipboard, the toolbar toggle template and the running console's
 * view. The view has to be registered with SetViewController first: StartRoutine throws without
 * it, while MoveToDashboardTop just returns.
 */
#include "devconsole/host/ConsoleUtils.h"

#include "devconsole/host/ConsoleView.h"
#include "devconsole/host/InternalResources.h"
#include "devconsole/ui/ToolbarToggleButton.h"
#include "platform/core/Errors.h"
#include "platform/device/Clipboard.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace Vornis::DevConsole {

std::string ConsoleUtils::Clipboard() { return Platform::Clipboard::GetText(); }

void ConsoleUtils::SetClipboard(std::string text) { Platform::Clipboard::SetText(std::move(text)); }

UI::ToolbarToggleButton& ConsoleUtils::CreateToolbarToggleButton(const std::string& text, std::shared_ptr<const Platform::Sprite> icon) {
    auto& resources = InternalResources::Instance();
    auto& toggle = InternalResources::CreateFromTemplate<UI::ToolbarToggleButton>(
        resources._dashboardToolbarToggle.Get(), "Vornis.DevConsole/InternalResources/DashboardToolbarToggle");
    toggle.SetTopText(text);
    toggle.SetIcon(std::move(icon));
    return toggle;
}

namespace {

// A function-local static is built on first use, so it does not depend on the order in which other
// globals are constructed. The ObjectRef yields null once the view is gone, where a raw pointer
// would dangle.
Platform::ObjectRef<ConsoleView>& ViewSlot() {
    static Platform::ObjectRef<ConsoleView> view;
    return view;
}

}  // namespace

ConsoleView* ConsoleUtils::ViewController() { return ViewSlot().Get(); }

void ConsoleUtils::SetViewController(ConsoleView* view) { ViewSlot() = view; }

Platform::RoutineHandle ConsoleUtils::StartRoutine(std::function<bool()> routine) {
    auto* view = ViewController();
    if (!view) throw Platform::InvalidOperationException("The console has no view.");
    return view->StartRoutine(std::move(routine));
}

void ConsoleUtils::MoveToDashboardTop(Platform::GameObject& object) {
    auto* view = ViewController();
    if (!view) return;
    auto& frame = view->Dashboard().Frame();
    object.SetParent(&frame.GetGameObject(), false);
    // Done after the re-parenting, as the sibling index counts among the children of the new
    // parent.
    object.SetSiblingIndex(frame.GetGameObject().ChildCount());
}

}  // namespace Vornis::DevConsole
