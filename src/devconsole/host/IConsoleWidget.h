#pragma once
// The contracts of the console's widgets, containers and pages.
#include <memory>
#include <string>
#include <vector>

namespace Platform {
class RectTransform;
}  // namespace Platform

namespace Vornis::DevConsole {

/// A widget: a UI rectangle that a container re-parents, and its visibility. Main thread only.
class IConsoleWidget {
public:
    virtual ~IConsoleWidget() = default;
    virtual Platform::RectTransform& RectTransform() const = 0;
    /// The own active flag of the widget's object, not whether a parent hides it.
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool value) = 0;
};

class IConsoleInteractableWidget : public virtual IConsoleWidget {
public:
    virtual bool Interactable() const = 0;
    virtual void SetInteractable(bool value) = 0;
};

/// A widget that holds widgets, in the order they were added.
class IConsoleContainerWidget : public virtual IConsoleInteractableWidget {
public:
    virtual const std::vector<IConsoleWidget*>& Widgets() const = 0;
    /// Appends the widget and puts its rectangle under the container's content.
    /// NullReferenceException for a null widget, before anything changes.
    virtual void AddWidget(IConsoleWidget* widget) = 0;
};

class IConsolePage : public IConsoleContainerWidget {
public:
    virtual const std::string& Title() const = 0;
};

/// Keeps a widget that no scene object owns (a window, a titled row, an input field) alive as
/// long as the object of its rectangle lives, so that a container may hold it by pointer.
/// NullReferenceException for a null widget.
void KeepWithView(std::shared_ptr<IConsoleWidget> widget);

/// Keeps `widget` with its view and adds it to `container`; returns the widget.
template <class W>
W& AddOwnedWidget(IConsoleContainerWidget& container, std::shared_ptr<W> widget) {
    W* added = widget.get();
    KeepWithView(std::move(widget));
    container.AddWidget(added);
    return *added;
}

}  // namespace Vornis::DevConsole
