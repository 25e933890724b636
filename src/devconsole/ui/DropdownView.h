#pragma once
// The views of a console dropdown: the widget's template root and the scroll-to-choice step of
// its opened option list.
#include <memory>
#include <optional>
#include <string>

#include "devconsole/ui/BaseWidgetView.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Scrollbar.h"

namespace Vornis::DevConsole::UI {

/// Made from "Controls/DropdownView"; its control's list template carries a DropdownViewAutoscroll.
class DropdownView final : public BaseWidgetView {
public:
    Platform::ObjectRef<Platform::Dropdown> _dropdown;
    Platform::ObjectRef<Platform::LayoutElement> _layoutElement;
    /// The caption text the widget last wrote; none until then.
    std::optional<std::string> InitialValueText;

    DropdownView() = default;
    DropdownView(const DropdownView& other) : BaseWidgetView(other), _dropdown(other._dropdown), _layoutElement(other._layoutElement) {}

    static DropdownView& CreateView();

    Platform::Dropdown& Dropdown() const { return Referenced(_dropdown, "_dropdown"); }
    Platform::LayoutElement& LayoutElement() const { return Referenced(_layoutElement, "_layoutElement"); }
    int MaxLines() const { return _maxLines; }
    /// The opened list is that many rows of the widget's preferred height tall (read now: a later
    /// height change shows at the next change of MaxLines).
    void SetMaxLines(int value);
    const char* MissingReference() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<DropdownView>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    /// A frame later the caption shows the widget's text again, over the control's own start.
    void Start() override;

private:
    int _maxLines = 0;
};

/// Each opened copy of the list scrolls once, when it starts, so the chosen option stands about
/// the middle of the visible lines.
class DropdownViewAutoscroll final : public Platform::Component, public IConsoleTemplate {
public:
    Platform::ObjectRef<DropdownView> _view;
    Platform::ObjectRef<Platform::Scrollbar> _scrollbar;

    DropdownViewAutoscroll() = default;
    DropdownViewAutoscroll(const DropdownViewAutoscroll& other) : Component(other), _view(other._view), _scrollbar(other._scrollbar) {}

    /// The scrollbar value for the index among n options of m lines, or none when all fit or the
    /// position is not a number. Without the fix the n = m case divided by zero.
    static std::optional<float> ScrollValue(int index, int n, int m, Platform::Scrollbar::Direction direction);
    const char* MissingReference() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<DropdownViewAutoscroll>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Start() override;
};

}  // namespace Vornis::DevConsole::UI

PLATFORM_TYPE_NAME(Vornis::DevConsole::UI::DropdownView, "Vornis.DevConsole.UI.DropdownView")
PLATFORM_TYPE_NAME(Vornis::DevConsole::UI::DropdownViewAutoscroll, "Vornis.DevConsole.UI.DropdownViewAutoscroll")
