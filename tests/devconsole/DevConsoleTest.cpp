#include "devconsole/DevConsole.h"

#include <gtest/gtest.h>

#include "DevConsoleTestSupport.h"
#include "devconsole/CompleteStageTrigger.h"
#include "devconsole/ConsoleButton.h"
#include "devconsole/ConsoleIntField.h"
#include "devconsole/ConsoleText.h"
#include "devconsole/HotKeyTrigger.h"
#include "devconsole/OverlayButtonTrigger.h"
#include "devconsole/ConsoleRecordCache.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/input/Input.h"

namespace {

using ConsoleTests::RecordingConsole;
using ConsoleTests::TraceWindow;
using Platform::Input;
using Platform::KeyCode;
using Platform::TouchPhase;
using namespace Vornis::DevConsole;

using DevConsoleTest = ConsoleTests::ConsoleTest;
using ConsoleWidgetTest = ConsoleTests::ConsoleTest;
using Trace = std::vector<std::string>;

TEST_F(DevConsoleTest, PagesAreFoundByNameInCreationOrder) {
    RecordingConsole console;
    auto& misc = console.Page("Misc");
    console.Page("Saves");
    EXPECT_EQ(&misc, &console.Page("Misc"));
    EXPECT_EQ(&misc, console.FindPage("Misc"));
    EXPECT_EQ(nullptr, console.FindPage("Log"));
    ASSERT_EQ(2u, console.Pages().size());
    EXPECT_EQ("Saves", console.Pages()[1]->Name());
    EXPECT_THROW(misc.AddWindow(nullptr), Platform::ArgumentNullException);
}

TEST_F(DevConsoleTest, OpenAndCloseTellTheConsoleAndEveryWindowOnce) {
    Trace trace;
    RecordingConsole console;
    console.Page("A").AddWindow(std::make_shared<TraceWindow>("a", &trace));
    console.Page("B").AddWindow(std::make_shared<TraceWindow>("b", &trace));

    console.Open();
    console.Open();
    EXPECT_TRUE(console.IsOpen());
    EXPECT_EQ((Trace{"a.opening", "b.opening"}), trace);
    EXPECT_EQ((Trace{"console.opening"}), console.trace);

    console.Close();
    console.Close();
    EXPECT_FALSE(console.IsOpen());
    EXPECT_EQ((Trace{"a.opening", "b.opening", "a.closed", "b.closed"}), trace);
    EXPECT_EQ((Trace{"console.opening", "console.closed"}), console.trace);
}

TEST_F(DevConsoleTest, WindowJoiningAnOpenConsoleIsToldAtOnce) {
    Trace trace;
    RecordingConsole console;
    console.Page("A").AddWindow(std::make_shared<TraceWindow>("closed", &trace));
    EXPECT_TRUE(trace.empty());
    console.Open();
    console.Page("A").AddWindow(std::make_shared<TraceWindow>("late", &trace));
    EXPECT_EQ((Trace{"closed.opening", "late.opening"}), trace);
}

TEST_F(DevConsoleTest, SecondInitialisationFails) {
    RecordingConsole console;
    console.Init({});
    EXPECT_TRUE(console.IsInitialized());
    try {
        console.Init({});
        FAIL() << "expected an error";
    } catch (const Platform::InvalidOperationException& error) {
        EXPECT_STREQ("The console is already initialized.", error.what());
    }
}

TEST_F(ConsoleWidgetTest, InputReachesOnlyUsableWidgets) {
    struct Case {
        const char* name;
        bool windowInteractable, rowVisible, widgetInteractable, usable;
    };
    const Case cases[] = {
        {"all on", true, true, true, true},
        {"window not interactable", false, true, true, false},
        {"row hidden", true, false, true, false},
        {"widget not interactable", true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CustomConsoleWindow window;
        auto& row = window.AddHorizontalLayout();
        int clicks = 0, changes = 0, entered = 0;
        auto& button = row.AddButton("Go", [&] { ++clicks; });
        auto& toggle = row.AddToggleProperty("Flag", [&](ConsoleToggleProperty&) { ++changes; });
        auto& field = row.AddIntField(5);
        field.SetOnValueEntered([&](std::int32_t) { ++entered; });
        window.SetInteractable(c.windowInteractable);
        row.SetVisible(c.rowVisible);
        for (ConsoleWidget* widget : std::initializer_list<ConsoleWidget*>{&button, &toggle, &field})
            widget->SetInteractable(c.widgetInteractable);

        EXPECT_EQ(c.usable, button.Click());
        EXPECT_EQ(c.usable, toggle.Click());
        EXPECT_EQ(c.usable, field.Enter(7));
        const int expected = c.usable ? 1 : 0;
        EXPECT_EQ(expected, clicks);
        EXPECT_EQ(expected, changes);
        EXPECT_EQ(expected, entered);
        EXPECT_EQ(c.usable, toggle.Value());
        EXPECT_EQ(c.usable ? 7 : 5, field.Value());
    }
}

TEST_F(ConsoleWidgetTest, ToggleValueSetFromCodeReportsOnlyChanges) {
    CustomConsoleWindow window;
    std::vector<bool> seen;
    auto& toggle = window.AddToggleProperty("Flag", [&](ConsoleToggleProperty& t) { seen.push_back(t.Value()); });
    toggle.SetInteractable(false);
    toggle.SetValue(true);
    toggle.SetValue(true);
    toggle.SetValue(false);
    EXPECT_EQ((std::vector<bool>{true, false}), seen);
}

TEST_F(ConsoleWidgetTest, ColumnsPlaceChildrenByFillMode) {
    struct Case {
        const char* name;
        ColumnsFillMode mode;
        std::vector<std::pair<int, int>> cells;
    };
    const Case cases[] = {
        {"by rows", ColumnsFillMode::ByRows, {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}},
        {"by columns", ColumnsFillMode::ByColumns, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConsoleLayout columns(ConsoleLayoutKind::Columns, 2, c.mode);
        for (std::size_t i = 0; i < c.cells.size(); ++i) columns.AddText("item");
        for (std::size_t i = 0; i < c.cells.size(); ++i) EXPECT_EQ(c.cells[i], columns.CellOf(i)) << "child " << i;
        EXPECT_THROW(columns.CellOf(c.cells.size()), Platform::ArgumentOutOfRangeException);
    }
    EXPECT_THROW(ConsoleLayout(ConsoleLayoutKind::Columns, 0), Platform::ArgumentOutOfRangeException);
}

TEST_F(ConsoleWidgetTest, FindSearchesNestedLayoutsByTypeAndText) {
    CustomConsoleWindow window;
    window.AddText("Go");
    auto& inner = window.AddVerticalLayout().AddHorizontalLayout();
    auto& button = inner.AddButton("Go", {});
    EXPECT_EQ(&button, window.Find<ConsoleButton>("Go")) << "the text of the same name is not a button";
    EXPECT_EQ(nullptr, window.Find<ConsoleButton>("Stop"));
    EXPECT_EQ(&inner, button.Parent());
    EXPECT_TRUE(button.Click()) << "a button without a handler still takes the press";
}

class TriggerTest : public ConsoleTests::ConsoleTest {
protected:
    /// Holds the keys, then one frame passes.
    void PressTogether(std::initializer_list<KeyCode> keys) {
        for (auto key : keys) Input::PressKey(key);
        RunFrames(1);
    }
    static void Touches(int count, TouchPhase phase = TouchPhase::Began) {
        std::vector<Platform::Touch> touches;
        for (int i = 0; i < count; ++i) touches.push_back({i, {10.0f * static_cast<float>(i), 0}, phase});
        Input::SetTouches(touches);
    }
};

TEST_F(TriggerTest, HotKeyNeedsExactlyItsModifiers) {
    struct Case {
        const char* name;
        std::initializer_list<KeyCode> keys;
        KeyModifiers modifiers;
        bool fires;
    };
    const Case cases[] = {
        {"ctrl+D", {KeyCode::LeftControl, KeyCode::D}, KeyModifiers::Ctrl, true},
        {"right ctrl+D", {KeyCode::RightControl, KeyCode::D}, KeyModifiers::Ctrl, true},
        {"D without ctrl", {KeyCode::D}, KeyModifiers::Ctrl, false},
        {"ctrl+shift+D for ctrl+D", {KeyCode::LeftControl, KeyCode::LeftShift, KeyCode::D}, KeyModifiers::Ctrl, false},
        {"ctrl+shift+D", {KeyCode::LeftShift, KeyCode::RightControl, KeyCode::D}, KeyModifiers::Ctrl | KeyModifiers::Shift, true},
        {"alt+D for ctrl+D", {KeyCode::LeftAlt, KeyCode::D}, KeyModifiers::Ctrl, false},
        {"ctrl+E", {KeyCode::LeftControl, KeyCode::E}, KeyModifiers::Ctrl, false},
        {"plain D", {KeyCode::D}, KeyModifiers::None, true},
        {"ctrl held, D for plain D", {KeyCode::LeftControl, KeyCode::D}, KeyModifiers::None, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Input::Reset();
        HotKeyTrigger trigger(KeyCode::D, c.modifiers);
        PressTogether(c.keys);
        EXPECT_EQ(c.fires, trigger.Poll());
        RunFrames(1);
        EXPECT_FALSE(trigger.Poll()) << "a held key fires once";
    }
}

TEST_F(TriggerTest, ThreeFingerTapFiresOnceWhenTheThirdFingerLands) {
    CompleteStageTrigger trigger;
    Touches(2);
    EXPECT_FALSE(trigger.Poll());
    Touches(3);
    EXPECT_TRUE(trigger.Poll());
    Touches(3, TouchPhase::Stationary);
    EXPECT_FALSE(trigger.Poll()) << "fingers held still do not fire again";
    Touches(2, TouchPhase::Stationary);
    EXPECT_FALSE(trigger.Poll());
    Touches(3);
    EXPECT_TRUE(trigger.Poll()) << "a new tap after lifting";
}

TEST_F(TriggerTest, LiftedFingersDoNotCountTowardsTheTap) {
    CompleteStageTrigger trigger;
    Input::SetTouches({{0, {}, TouchPhase::Began}, {1, {}, TouchPhase::Moved}, {2, {}, TouchPhase::Ended}});
    EXPECT_FALSE(trigger.Poll());
    Input::SetTouches({{0, {}, TouchPhase::Began}, {1, {}, TouchPhase::Canceled}, {2, {}, TouchPhase::Began}});
    EXPECT_FALSE(trigger.Poll());
}

TEST_F(TriggerTest, OverlayButtonReportsEachPressOnce) {
    OverlayButtonTrigger button;
    auto& same = button.SetDefaultPosition({-100, 300}, {1, 0});
    EXPECT_EQ(&button, &same);
    EXPECT_EQ(Platform::Vector2(-100, 300), button.Position());
    EXPECT_EQ(Platform::Vector2(1, 0), button.Anchor());
    button.MoveTo({-50, 200});
    EXPECT_EQ(Platform::Vector2(-100, 300), button.DefaultPosition());

    EXPECT_FALSE(button.Poll());
    button.Press();
    EXPECT_TRUE(button.Poll());
    EXPECT_FALSE(button.Poll());
}

TEST_F(TriggerTest, ConsoleOpensWhenAnyTriggerFires) {
    auto hotKey = std::make_shared<HotKeyTrigger>(KeyCode::D, KeyModifiers::Ctrl);
    auto tap = std::make_shared<CompleteStageTrigger>();
    RecordingConsole console;
    DevConsoleConfig config;
    config.consoleTriggers = {hotKey, tap};
    console.Init(config);

    console.Update();
    EXPECT_FALSE(console.IsOpen());
    PressTogether({KeyCode::LeftControl, KeyCode::D});
    console.Update();
    EXPECT_TRUE(console.IsOpen());

    console.Close();
    RunFrames(1);
    Touches(3);
    console.Update();
    EXPECT_TRUE(console.IsOpen());
}

}  // namespace

namespace {

std::vector<std::string> Messages(const Vornis::DevConsole::ConsoleRecordCache& cache) {
    std::vector<std::string> messages;
    for (const auto& entry : cache.Entries()) messages.push_back(entry.Message);
    return messages;
}

TEST(ConsoleRecordCache, KeepsTheNewestLinesUpToItsCapacity) {
    Vornis::DevConsole::ConsoleRecordCache cache(3);
    Platform::Console::Log("before start");
    cache.Start({{Platform::LogType::Log, "e1", false}, {Platform::LogType::Log, "e2", false},
                 {Platform::LogType::Log, "e3", false}, {Platform::LogType::Log, "e4", false}});
    EXPECT_EQ((Trace{"e2", "e3", "e4"}), Messages(cache)) << "earlier lines are trimmed too";
    Platform::Console::LogWarning("w1");
    Platform::Console::Log("l2");
    EXPECT_EQ((Trace{"e4", "w1", "l2"}), Messages(cache));
    EXPECT_EQ(Platform::LogType::Warning, cache.Entries()[1].Type);

    cache.Release();
    Platform::Console::Log("after release");
    EXPECT_FALSE(cache.IsCapturing());
    EXPECT_TRUE(cache.Entries().empty());
    EXPECT_THROW(Vornis::DevConsole::ConsoleRecordCache(0), Platform::ArgumentOutOfRangeException);
}

}  // namespace
