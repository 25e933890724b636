#pragma once
// Fixture of the widget toolkit's tests: a fresh frame loop with the console's component kinds
// registered, a page to add windows to, and helpers that read a laid-out rectangle.
#include <string>
#include <vector>

#include "devconsole/ui/ConsoleLayouts.h"
#include "platform/ui/RectTransform.h"
#include "support/FrameLoopFixture.h"

namespace ConsoleUiTests {

class ConsoleUiTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override;
};

/// A page over a vertical layout, as the console's pages hold their windows.
class TestPage final : public Vornis::DevConsole::IConsolePage {
public:
    TestPage();
    const std::string& Title() const override { return _title; }
    const std::vector<Vornis::DevConsole::IConsoleWidget*>& Widgets() const override { return _layout->Widgets(); }
    void AddWidget(Vornis::DevConsole::IConsoleWidget* widget) override { _layout->AddWidget(widget); }
    Platform::RectTransform& RectTransform() const override { return _layout->RectTransform(); }
    bool Visible() const override { return _layout->Visible(); }
    void SetVisible(bool value) override { _layout->SetVisible(value); }
    bool Interactable() const override { return _layout->Interactable(); }
    void SetInteractable(bool value) override { _layout->SetInteractable(value); }
    Vornis::DevConsole::UI::ConsoleVertictalLayout& Layout() const { return *_layout; }

private:
    Vornis::DevConsole::UI::ConsoleVertictalLayout* _layout;
    std::string _title = "Test";
};

/// The left edge of a rectangle laid out by a group, from its parent's left edge.
float LeftOf(const Platform::RectTransform& rect);
/// The top edge, downwards from its parent's top edge.
float TopOf(const Platform::RectTransform& rect);
float WidthOf(const Platform::RectTransform& rect);

}  // namespace ConsoleUiTests
