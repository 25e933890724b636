#include "devconsole/host/IConsoleWidget.h"

#include "platform/core/Errors.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"

namespace Vornis::DevConsole {

namespace {

/// Holds the plain widgets whose views sit on its object; they go with it.
class ConsoleWidgetKeeper final : public Platform::Component {
public:
    ConsoleWidgetKeeper() = default;
    // A copy of the object is a new view: the widgets of the original stay with the original.
    ConsoleWidgetKeeper(const ConsoleWidgetKeeper& other) : Component(other) {}

    std::vector<std::shared_ptr<IConsoleWidget>> kept;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ConsoleWidgetKeeper>(*this); }
};

}  // namespace

void KeepWithView(std::shared_ptr<IConsoleWidget> widget) {
    if (!widget) throw Platform::NullReferenceException();
    auto& object = widget->RectTransform().GetGameObject();
    auto* keeper = object.GetComponent<ConsoleWidgetKeeper>();
    if (!keeper) keeper = &object.AddComponent<ConsoleWidgetKeeper>();
    for (const auto& kept : keeper->kept)
        if (kept == widget) return;
    keeper->kept.push_back(std::move(widget));
}

}  // namespace Vornis::DevConsole
