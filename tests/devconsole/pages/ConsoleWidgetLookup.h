#pragma once
// Finds the widgets of a console window by what they show, as a user would, and works them.
#include <string>
#include <vector>

#include "devconsole/host/IConsoleWidget.h"
#include "devconsole/ui/ConsoleButton.h"
#include "devconsole/ui/ConsoleLayouts.h"
#include "devconsole/ui/ConsolePropertyLayout.h"
#include "devconsole/ui/ConsoleText.h"
#include "devconsole/ui/ConsoleToggle.h"
#include "devconsole/ui/InputFields.h"

namespace ConsoleTests {

/// Every widget below the container, depth first, parents before children.
inline void CollectWidgets(const Vornis::DevConsole::IConsoleWidget& root, std::vector<Vornis::DevConsole::IConsoleWidget*>& out) {
    if (auto* container = dynamic_cast<const Vornis::DevConsole::IConsoleContainerWidget*>(&root))
        for (auto* child : container->Widgets()) {
            out.push_back(child);
            CollectWidgets(*child, out);
        }
}

template <class T, class Match>
T* FindWidget(const Vornis::DevConsole::IConsoleWidget& root, Match match) {
    std::vector<Vornis::DevConsole::IConsoleWidget*> all;
    CollectWidgets(root, all);
    for (auto* widget : all)
        if (auto* typed = dynamic_cast<T*>(widget); typed && match(*typed)) return typed;
    return nullptr;
}

/// The titled row of that title.
inline Vornis::DevConsole::UI::ConsolePropertyLayout* Property(const Vornis::DevConsole::IConsoleWidget& root, const std::string& title) {
    return FindWidget<Vornis::DevConsole::UI::ConsolePropertyLayout>(
        root, [&](auto& row) { return row.Title().View().Text() == title; });
}

/// The first widget of type T on the titled row.
template <class T>
T* PropertyValue(const Vornis::DevConsole::IConsoleWidget& root, const std::string& title) {
    auto* row = Property(root, title);
    return row ? FindWidget<T>(*row, [](auto&) { return true; }) : nullptr;
}

inline Vornis::DevConsole::UI::ConsoleButton* ButtonOf(const Vornis::DevConsole::IConsoleWidget& root, const std::string& caption) {
    return FindWidget<Vornis::DevConsole::UI::ConsoleButton>(root, [&](auto& button) { return button.Text() == caption; });
}

/// The horizontal row that holds a text with that caption.
inline Vornis::DevConsole::UI::ConsoleHorizontalLayout* RowWithText(const Vornis::DevConsole::IConsoleWidget& root, const std::string& text) {
    return FindWidget<Vornis::DevConsole::UI::ConsoleHorizontalLayout>(root, [&](auto& row) {
        for (auto* child : row.Widgets())
            if (auto* shown = dynamic_cast<Vornis::DevConsole::UI::ConsoleText*>(child); shown && shown->Text() == text) return true;
        return false;
    });
}

/// Clicks as the user would; false when the button takes no click.
inline bool Click(Vornis::DevConsole::UI::ConsoleButton& button) { return button._button.Get()->Press(); }

/// Clicks the toggle; false when its value did not change.
inline bool Click(Vornis::DevConsole::UI::ConsoleToggle& toggle) {
    const bool before = toggle.Value();
    Platform::PointerEventData data;
    toggle.OnPointerClick(data);
    return toggle.Value() != before;
}

/// Shown on screen: its object and every one above it active.
inline bool IsShown(const Vornis::DevConsole::IConsoleWidget& widget) {
    return widget.RectTransform().GetGameObject().ActiveInHierarchy();
}

}  // namespace ConsoleTests
