/*
 * Takes a console through its life: refused calls before init, init with its triggers and queued
 * actions, opening, paging, closing, and an init that fails. A test puts its pages into the
 * console's onInitialize callback, which runs inside Init, so the callback has to be set first.
 * Traced pages and widgets write their broadcasts to the fixture's trace, while the console's own
 * hooks write to the trace inside RecordingConsole; the order test compares both. Pages and
 * widgets reach the console as references and raw pointers, and the fixture owns them, so they
 * outlive the console local to each test.
 */
#include "devconsole/host/DevConsole.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DevConsoleTestSupport.h"
#include "devconsole/host/ConsolePage.h"
#include "devconsole/host/ConsoleUtils.h"
#include "devconsole/host/HotKeyTrigger.h"
#include "devconsole/host/IConsoleHandlers.h"
#include "devconsole/host/MultipleTapTrigger.h"
#include "devconsole/host/OverlayButtonTrigger.h"
#include "platform/assets/AssetErrors.h"
#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Resources.h"

namespace {

using ConsoleTests::RecordingConsole;
using Vornis::DevConsole::ConsolePageExtensions::AddPage;
using Vornis::DevConsole::DevConsoleConfig;
using Vornis::DevConsole::IConsoleClosedHandler;
using Vornis::DevConsole::IConsoleContainerWidget;
using Vornis::DevConsole::IConsoleOpeningHandler;
using Vornis::DevConsole::IConsolePage;
using Vornis::DevConsole::IConsoleWidget;
using Vornis::DevConsole::IDevConsoleDesigner;

/// A plain container (or page) on its own object that records the broadcasts it gets.
template <class Base>
class Traced : public Base, public IConsoleOpeningHandler, public IConsoleClosedHandler {
public:
    // The object is named from the member _name because the parameter has already been moved from.
    // This relies on _name being declared before _rect, since members are initialised in
    // declaration order.
    Traced(std::string name, std::vector<std::string>& trace)
        : _name(std::move(name)), _trace(trace), _rect(&Platform::GameObject::Create(_name).AddComponent<Platform::RectTransform>()) {}
    void OnConsoleOpening() override { _trace.push_back(_name + ".opening"); }
    void OnConsoleClosed() override { _trace.push_back(_name + ".closed"); }
    const std::vector<IConsoleWidget*>& Widgets() const override { return _widgets; }
    // Keeps a raw pointer, so the widget must outlive this container. The order of the calls is
    // the order of Widgets(), on which the expected opening and closing traces depend. The object
    // is reparented too, so the scene hierarchy matches the widget list.
    void AddWidget(IConsoleWidget* widget) override {
        _widgets.push_back(widget);
        widget->RectTransform().GetGameObject().SetParent(&_rect->GetGameObject(), false);
    }
    Platform::RectTransform& RectTransform() const override { return *_rect; }
    // Visibility and interactability are fixed at true and their setters ignored, so a traced
    // widget's state cannot change during a test.
    bool Visible() const override { return true; }
    void SetVisible(bool) override {}
    bool Interactable() const override { return true; }
    void SetInteractable(bool) override {}

private:
    std::string _name;
    // Shared by reference among the traced objects of a test, which yields one sequence across
    // pages and widgets.
    std::vector<std::string>& _trace;
    Platform::RectTransform* _rect;
    std::vector<IConsoleWidget*> _widgets;
};

using TraceWidget = Traced<IConsoleContainerWidget>;

// Adds the title that a page needs. Every instance returns the same title, so pages are told apart
// in the trace by the name given to the constructor.
class TracePage final : public Traced<IConsolePage> {
public:
    using Traced::Traced;
    const std::string& Title() const override { return _title; }

private:
    std::string _title = "Trace";
};

class DevConsoleTest : public ConsoleTests::ConsoleTest {
protected:
    /// Initialises `console` with one trigger that does nothing, so no default trigger is bound.
    void Init(RecordingConsole& console, std::shared_ptr<DevConsoleConfig> config = nullptr) {
        if (!config) {
            config = std::make_shared<DevConsoleConfig>();
            config->consoleTriggers.push_back(std::make_shared<Vornis::DevConsole::HotKeyTrigger>(Platform::KeyCode::F12,
                                                                                                Vornis::DevConsole::KeyModifiers::Alt));
        }
        console.Init(*config);
    }
    // Held by pointer so that growing the vector moves only the pointers: references taken from
    // emplace_back stay valid while more widgets are added.
    std::vector<std::unique_ptr<TraceWidget>> widgets;
    std::vector<std::unique_ptr<TracePage>> pages;
    std::vector<std::string> trace;
};

TEST_F(DevConsoleTest, InitBuildsAClosedViewWithItsOverlayAndOpenOrCloseBeforeItFails) {
    RecordingConsole console;
    EXPECT_THROW(console.Open(), Platform::InvalidOperationException);
    // A try block instead of EXPECT_THROW, because the message is checked as well as the type.
    try {
        console.Close();
        ADD_FAILURE() << "closed before init";
    } catch (const Platform::InvalidOperationException& error) {
        EXPECT_EQ("Dev console is not inited yet.", error.Message());
    }
    EXPECT_FALSE(console.IsOpen());
    Init(console);
    ASSERT_NE(nullptr, console.View());
    EXPECT_EQ("DevConsole", console.View()->GetGameObject().Name());
    // The static accessor must hand out the same view that this console built.
    EXPECT_EQ(console.View(), Vornis::DevConsole::ConsoleUtils::ViewController());
    EXPECT_EQ(10, console.View()->Canvas().SortingOrder());
    EXPECT_TRUE(console.IsInitialized());
    EXPECT_FALSE(console.IsOpen());
    EXPECT_TRUE(console.IsOverlayVisible());
    EXPECT_FALSE(console.Dashboard()->GetGameObject().ActiveSelf());
    // A second Init on the same console is refused rather than rebuilding the view.
    EXPECT_THROW(console.Init({}), Platform::InvalidOperationException);
}

TEST_F(DevConsoleTest, AnEmptyTriggerListGetsTheThreeDefaultsAndAnyTriggerNone) {
    RecordingConsole defaults;
    defaults.Init({});
    const auto& triggers = defaults.Triggers();
    ASSERT_EQ(3u, triggers.size());
    // The triggers are identified by position, so the order of the defaults is part of what is
    // checked. A cast to the wrong type gives null, and the assertion then ends the test before
    // the pointer is used.
    auto* hotKey = dynamic_cast<Vornis::DevConsole::HotKeyTrigger*>(triggers[0].get());
    ASSERT_NE(nullptr, hotKey);
    EXPECT_EQ(Platform::KeyCode::D, hotKey->KeyCode());
    EXPECT_EQ(Vornis::DevConsole::KeyModifiers::Ctrl, hotKey->Modifiers());
    EXPECT_NE(nullptr, dynamic_cast<Vornis::DevConsole::ThreeFingersTapTrigger*>(triggers[1].get()));
    auto* button = dynamic_cast<Vornis::DevConsole::OverlayButtonTrigger*>(triggers[2].get());
    ASSERT_NE(nullptr, button);
    EXPECT_NE(nullptr, button->View()) << "bound: its view is on the overlay";

    RecordingConsole listed;
    Init(listed);
    EXPECT_EQ(1u, listed.Triggers().size());
}

TEST_F(DevConsoleTest, InitialiseActionsRunInPassesAndACycleStopsAfter512) {
    RecordingConsole console;
    std::vector<std::string> order;
    console.onInitialize = [&](IDevConsoleDesigner& designer) {
        designer.AddInitializeAction([&](IDevConsoleDesigner& d) {
            order.push_back("a");
            // Queued while "a" is running. Were it run on the spot, the order would be a, c, b.
            d.AddInitializeAction([&](IDevConsoleDesigner&) { order.push_back("c"); });
        });
        designer.AddInitializeAction([&](IDevConsoleDesigner&) { order.push_back("b"); });
        // An empty function is accepted and skipped; calling it would throw std::bad_function_call
        // out of Init.
        designer.AddInitializeAction({});
    };
    Init(console);
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), order) << "an action queued in a pass runs in the next";

    RecordingConsole cyclic;
    int runs = 0;
    // Needs a named std::function because the lambda refers to itself. Each run queues exactly one
    // successor, so the run count equals the number of passes.
    std::function<void(IDevConsoleDesigner&)> requeue = [&](IDevConsoleDesigner& d) {
        ++runs;
        d.AddInitializeAction(requeue);
    };
    cyclic.onInitialize = [&](IDevConsoleDesigner& designer) { designer.AddInitializeAction(requeue); };
    try {
        Init(cyclic);
        ADD_FAILURE() << "no cycle reported";
    } catch (const Platform::InvalidOperationException& error) {
        // rfind with start position 0 can match only at the very beginning, so a result of 0 means
        // that the message starts with this text; whatever follows is left open.
        EXPECT_EQ(0u, error.Message().rfind("Invokation cycle detected. ", 0)) << error.Message();
    }
    EXPECT_EQ(512, runs);
    // The exception leaves Init before the console counts as initialised.
    EXPECT_FALSE(cyclic.IsInitialized());
}

TEST_F(DevConsoleTest, OpeningTwiceOpensOnceAndClosingRunsBackwardsChildrenFirst) {
    RecordingConsole console;
    console.onInitialize = [&](IDevConsoleDesigner& designer) {
        // The tree is P1 with children P1.X and P1.Y, and P2 with child W, which holds A and B.
        // The extra level under P2 shows how nested containers are ordered.
        auto& p1 = *pages.emplace_back(std::make_unique<TracePage>("P1", trace));
        auto& p1a = *widgets.emplace_back(std::make_unique<TraceWidget>("P1.X", trace));
        auto& p1b = *widgets.emplace_back(std::make_unique<TraceWidget>("P1.Y", trace));
        p1.AddWidget(&p1a);
        p1.AddWidget(&p1b);
        auto& p2 = *pages.emplace_back(std::make_unique<TracePage>("P2", trace));
        auto& w = *widgets.emplace_back(std::make_unique<TraceWidget>("W", trace));
        auto& a = *widgets.emplace_back(std::make_unique<TraceWidget>("A", trace));
        auto& b = *widgets.emplace_back(std::make_unique<TraceWidget>("B", trace));
        w.AddWidget(&a);
        w.AddWidget(&b);
        p2.AddWidget(&w);
        designer.AddPage(p1);
        designer.AddPage(p2);
    };
    Init(console);
    console.Open();
    console.Open();
    EXPECT_TRUE(console.IsOpen());
    // Opening goes parent first and then through the children in the order they were added,
    // finishing P1 with its widgets before P2. The second Open adds nothing.
    EXPECT_EQ((std::vector<std::string>{"P1.opening", "P1.X.opening", "P1.Y.opening", "P2.opening", "W.opening",
                                        "A.opening", "B.opening"}),
              trace);
    EXPECT_EQ((std::vector<std::string>{"console.opening"}), console.trace);

    // Clears only the fixture's trace. The console's own trace keeps its opening entry, which is
    // why both entries are expected at the end.
    trace.clear();
    console.Close();
    console.Close();
    EXPECT_FALSE(console.IsOpen());
    // Not an exact mirror of the opening. Pages go last to first and so do the widgets directly on
    // a page, Y before X, but A and B inside W keep the order they were added in. A parent follows
    // its children in each case.
    EXPECT_EQ((std::vector<std::string>{"A.closed", "B.closed", "W.closed", "P2.closed", "P1.Y.closed", "P1.X.closed",
                                        "P1.closed"}),
              trace);
    EXPECT_EQ((std::vector<std::string>{"console.opening", "console.closed"}), console.trace);
}

TEST_F(DevConsoleTest, PageButtonsShowOnlyWithSeveralPages) {
    for (int count : {1, 2}) {
        SCOPED_TRACE(count);
        RecordingConsole console;
        console.onInitialize = [count](IDevConsoleDesigner& designer) {
            for (int i = 0; i < count; ++i) AddPage(designer, "Page " + std::to_string(i), i == 0);
        };
        Init(console);
        console.Open();
        auto& dashboard = *console.Dashboard();
        // With one page both arrows must be inactive, with two both active.
        EXPECT_EQ(count > 1, dashboard._pageLeftButton.Get()->GetGameObject().ActiveSelf());
        EXPECT_EQ(count > 1, dashboard._pageRightButton.Get()->GetGameObject().ActiveSelf());
        console.Close();
    }
}

TEST_F(DevConsoleTest, APageChosenBeforeTheFirstOpeningShowsThenWithoutAGlide) {
    RecordingConsole console;
    console.onInitialize = [](IDevConsoleDesigner& designer) {
        for (const char* title : {"General", "Misc", ""}) AddPage(designer, title, true);
    };
    Init(console);
    // Indexes start at 0, so this is the third page. The selection changes at once, while the
    // scroller stays at 0 until the console opens.
    console.MoveToPage(2);
    auto& dashboard = *console.Dashboard();
    auto& scroll = *dashboard._scroll.Get();
    EXPECT_EQ(2, dashboard.SelectedPageIndex());
    EXPECT_FLOAT_EQ(0, scroll.ContentPosition().x);
    console.Open();
    // Guards the next check: with a cell width of 0 the expected offset would also be 0, and a
    // scroller that never moved would pass.
    ASSERT_GT(scroll.CellSizeWithSpacing().x, 0);
    // Content moves left by one cell for each page, so page 2 lies at minus two cell widths.
    EXPECT_FLOAT_EQ(-2 * scroll.CellSizeWithSpacing().x, scroll.ContentPosition().x);
    EXPECT_FALSE(scroll.IsGliding());
    EXPECT_EQ(3, scroll.GridDimensions().x);

    // Open, the move glides; the selected page follows the scroller.
    RunFrames(1);
    // A frame with the console open must not let the scroller's position reset the selection.
    EXPECT_EQ(2, dashboard.SelectedPageIndex());
    console.MoveToPage(*dashboard.Pages()[0]);
    EXPECT_TRUE(scroll.IsGliding());
    Advance(1000);
    EXPECT_FLOAT_EQ(0, scroll.ContentPosition().x);
    EXPECT_EQ(0, dashboard.SelectedPageIndex());

    // A close button closes the console through the view.
    EXPECT_TRUE(dashboard._closeButton.Get()->Press());
    EXPECT_FALSE(console.IsOpen());
}

// Init has to fail with an error that names both the template's path and the field it could not
// fill, and must leave no half-built view behind.
TEST_F(DevConsoleTest, ABrokenViewTemplateStopsInitNamingIt) {
    // The settings whose view lacks its dashboard.
    Platform::Resources::RegisterText("Vornis.DevConsole/InternalResources", R"({"Name": "InternalResources",
        "Components": [{"Type": "InternalResources", "_consoleView": "InternalResources/ConsoleView"}],
        "Children": [{"Name": "ConsoleView", "Components": [{"Type": "RectTransform"},
            {"Type": "ConsoleView", "_eventSystem": "InternalResources/ConsoleView"}]}]})");
    // Unregisters the broken settings however the test ends, so later tests do not load them.
    // Declared before the console, it is destroyed after it.
    struct Restore {
        ~Restore() { Platform::Resources::Unregister("Vornis.DevConsole/InternalResources"); }
    } restore;
    RecordingConsole console;
    try {
        Init(console);
        ADD_FAILURE() << "initialised";
    } catch (const Platform::Assets::AssetFormatException& error) {
        EXPECT_NE(std::string::npos, error.Message().find("InternalResources/ConsoleView")) << error.Message();
        EXPECT_NE(std::string::npos, error.Message().find("ConsoleView._canvas")) << error.Message();
    }
    EXPECT_FALSE(console.IsInitialized());
    EXPECT_EQ(nullptr, console.View());
}

}  // namespace
