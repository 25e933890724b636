#pragma once
// The titled row behind every titled creation operation: a title followed by widgets, whose
// title dims at the end of each frame in which none of the row's interactable widgets is.
#include <memory>
#include <string>
#include <vector>

#include "devconsole/ui/ConsoleLayouts.h"
#include "devconsole/ui/ConsoleText.h"
#include "devconsole/ui/ConsoleToggle.h"
#include "platform/core/Errors.h"

namespace Vornis::DevConsole::UI {

/// A plain widget over a ConsoleText: 420 wide by preference, at least 200, no share of extra room.
class ConsolePropertyTitle final : public virtual IConsoleWidget {
public:
    static constexpr float DefaultWidth = 420;
    static constexpr float MinWidth = 200;

    explicit ConsolePropertyTitle(const std::string& title);
    ConsolePropertyTitle(const ConsolePropertyTitle&) = delete;
    ConsolePropertyTitle& operator=(const ConsolePropertyTitle&) = delete;

    Platform::RectTransform& RectTransform() const override { return View().RectTransform(); }
    bool Visible() const override { return View().Visible(); }
    void SetVisible(bool value) override { View().SetVisible(value); }
    bool Enabled() const { return View().Enabled(); }
    void SetEnabled(bool value) { View().SetEnabled(value); }
    ConsoleText& View() const { return Referenced(_view, "_view"); }

private:
    Platform::ObjectRef<ConsoleText> _view;
};

/// A plain widget over a ConsoleHorizontalLayout, kept alive by the layout's object once added.
/// Its rectangle, visibility and interactable switch are the layout's; Widgets leaves the title out.
class ConsolePropertyLayout final : public virtual IConsoleContainerWidget {
public:
    explicit ConsolePropertyLayout(const std::string& title);
    ConsolePropertyLayout(const ConsolePropertyLayout&) = delete;
    ConsolePropertyLayout& operator=(const ConsolePropertyLayout&) = delete;

    /// A new row, attached to nothing.
    static std::shared_ptr<ConsolePropertyLayout> Create(const std::string& title);

    const std::vector<IConsoleWidget*>& Widgets() const override { return _widgets; }
    /// Right of the title and of the widgets added before it.
    void AddWidget(IConsoleWidget* widget) override;
    Platform::RectTransform& RectTransform() const override { return Container().RectTransform(); }
    bool Visible() const override { return Container().Visible(); }
    void SetVisible(bool value) override { Container().SetVisible(value); }
    bool Interactable() const override { return Container().Interactable(); }
    void SetInteractable(bool value) override { Container().SetInteractable(value); }
    ConsolePropertyTitle& Title() const { return *_title; }
    ConsoleHorizontalLayout& Container() const { return Referenced(_container, "_container"); }

    /// The check FrameUpdate runs: nothing without interactable widgets; else the title is
    /// enabled exactly when one of them is interactable. Allocates nothing.
    void CheckTitle();

private:
    Platform::ObjectRef<ConsoleHorizontalLayout> _container;
    ConsolePropertyTitle* _title = nullptr;
    std::vector<IConsoleWidget*> _widgets;
    std::unique_ptr<std::vector<IConsoleInteractableWidget*>> _interactableWidgets;
    Platform::Subscription _frameUpdate;
};

ConsolePropertyLayout& AddPropertyLayout(IConsoleContainerWidget& container, const std::string& title);
ConsolePropertyTitle& AddPropertyTitle(IConsoleContainerWidget& container, const std::string& title);
/// A new titled row with a text; returns the text.
ConsoleText& AddLabelProperty(IConsoleContainerWidget& container, const std::string& title, const std::string& text);
/// A new titled row with a flexible space and a toggle at its right end; returns the toggle.
ConsoleToggle& AddToggleProperty(IConsoleContainerWidget& container, const std::string& title);

/// A new W added to the container and kept with its view; returns it. NullReferenceException for
/// a null container, before anything is made.
template <class W>
W& AddNewWidget(IConsoleContainerWidget* container) {
    if (!container) throw Platform::NullReferenceException();
    return AddOwnedWidget(*container, std::make_shared<W>());
}
/// As AddNewWidget, into a new titled row of the container.
template <class W>
W& AddNewWidgetProperty(IConsoleContainerWidget* container, const std::string& title) {
    if (!container) throw Platform::NullReferenceException();
    return AddNewWidget<W>(&AddPropertyLayout(*container, title));
}

}  // namespace Vornis::DevConsole::UI
