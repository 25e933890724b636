/*
 * Tests a console window that shows the device's time and a service's time, refreshes them while
 * open, and edits a development clock's offset through buttons. The fixture pins the device clock
 * and the local UTC offset, so the expected texts are exact. A service clock is put into the
 * attached host before the window is made: a fake one for display and refresh, the development one
 * for offsets, or a missing or switched-off one for the disabled state. Advance and RunFrames then
 * move time and frames by hand. The last test builds the whole console and checks where this
 * window and its neighbours sit.
 */
#include "devconsole/pages/DateTimeConsoleWindow.h"

#include <gtest/gtest.h>

#include "ConsoleWidgetLookup.h"
#include "app/AppHost.h"
#include "app/CommonAppHostSceneObject.h"
#include "devconsole/DevConsoleTestSupport.h"
#include "devconsole/pages/AddressableConsoleWindow.h"
#include "devconsole/pages/AppDevConsole.h"
#include "devconsole/pages/BackendClientConsoleWindow.h"
#include "devconsole/pages/CloudSavesConsoleWindow.h"
#include "devconsole/pages/GraphicsConsoleWindow.h"
#include "devconsole/pages/GameplayConsoleWindow.h"
#include "devconsole/pages/SavesConsoleWindow.h"
#include "devconsole/ui/ColumnsLayout.h"
#include "platform/core/Clock.h"
#include "platform/core/Console.h"
#include "services/time/DateTimeService_Dev.h"
#include "services/time/DateTimeService_Stub.h"

namespace {

using ConsoleTests::FakeClock;
using Platform::DateTime;
using Platform::TimeSpan;
using ConsoleTests::Click;
using ConsoleTests::IsShown;
using Vornis::DevConsole::UI::ConsoleButton;
using Vornis::DevConsole::UI::ConsoleHorizontalLayout;
using Vornis::DevConsole::UI::ConsoleText;
using Vornis::DevConsole::UI::ConsoleToggle;
using Vornis::DevConsole::UI::IntInputField;
using Wendax::Timing::DateTimeConsoleWindow;
using Wendax::Timing::DateTimeDiscreteOffset;
using Wendax::Timing::DateTimeService_Dev;

class DateTimeConsoleWindowTest : public ConsoleTests::ConsoleTest {
protected:
    // The base is set up first, so the two clock settings here have the last word. 10:00 UTC with
    // an offset of two hours is shown as 12:00. The 31st is needed by the month test, which relies
    // on a day that February lacks.
    void SetUp() override {
        ConsoleTest::SetUp();
        Platform::Clock::SetDeviceUtcTicks(DateTime(2026, 1, 31, 10, 0, 0).Ticks());
        Platform::Clock::SetLocalUtcOffset(TimeSpan::FromHours(2));
    }

    // The host comes first because the window takes no arguments and finds its clock through the
    // attached host. A null clock stands for none registered.
    std::shared_ptr<DateTimeConsoleWindow> MakeWindow(std::shared_ptr<Wendax::Timing::IDateTimeService> clock) {
        AttachHostWith(std::move(clock));
        return std::make_shared<DateTimeConsoleWindow>();
    }
    // The subscription captures the fixture and is never removed, so the clock must not raise the
    // event after the fixture is gone.
    std::shared_ptr<DateTimeService_Dev> MakeDevClock() {
        auto dev = std::make_shared<DateTimeService_Dev>();
        dev->DateTimeChanged().SubscribeForever([this](DateTime, bool) { ++dateTimeChanges; });
        return dev;
    }

    // Returns the raw text, colour tags of the sync mark included. The titled row must exist,
    // since a missing one gives a null pointer that is dereferenced here.
    static std::string Value(const DateTimeConsoleWindow& window, const char* title) {
        return ConsoleTests::PropertyValue<ConsoleText>(window, title)->Text();
    }
    static ConsoleButton& Button(const DateTimeConsoleWindow& window, const char* caption) {
        return *ConsoleTests::ButtonOf(window, caption);
    }
    static ConsoleToggle& DevOptions(const DateTimeConsoleWindow& window) {
        return *ConsoleTests::PropertyValue<ConsoleToggle>(window, "Dev options");
    }
    /// The row of one time part: its title, field and buttons.
    static ConsoleHorizontalLayout& Row(const DateTimeConsoleWindow& window, const char* part) {
        return *ConsoleTests::RowWithText(window, part);
    }
    // The captions "+", "-" and "R" repeat from part to part, so the button is looked up inside
    // the part's own row; a search from the window would stop at the first row that has one.
    static void Press(const DateTimeConsoleWindow& window, const char* part, const char* caption) {
        EXPECT_TRUE(Click(*ConsoleTests::ButtonOf(Row(window, part), caption))) << part << " " << caption;
    }
    // Takes the first integer field on the row, so a second one placed before it would be read
    // instead.
    static IntInputField& FieldOf(const DateTimeConsoleWindow& window, const char* part) {
        return *ConsoleTests::FindWidget<IntInputField>(Row(window, part), [](auto&) { return true; });
    }
    static std::int32_t Field(const DateTimeConsoleWindow& window, const char* part) { return FieldOf(window, part).Value(); }

    // Counts events of clocks made by MakeDevClock; a FakeClock does not touch it.
    int dateTimeChanges = 0;
};

// Device time is 10:00 UTC plus two hours, so 12:00. The service runs one hour ahead through its
// offset, so 13:00 is expected, followed by the mark for its sync state.
TEST_F(DateTimeConsoleWindowTest, OpeningShowsDeviceAndServiceTimeWithTheSyncMark) {
    struct Case {
        const char* name;
        bool synchronized;
        const char* service;
    };
    const Case cases[] = {
        {"synchronised", true, "31.01.2026 13:00:00 <color=green>✔</color>"},
        {"not synchronised", false, "31.01.2026 13:00:00 <color=red>✖</color>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vornis::AppHost::ResetForTests();
        auto clock = std::make_shared<FakeClock>();
        clock->synchronized = c.synchronized;
        clock->offset = TimeSpan::FromHours(1);
        auto window = MakeWindow(clock);
        EXPECT_EQ("DateTime Service", window->Caption());
        // Creating the window reads no time; the texts are filled on opening.
        EXPECT_EQ("N/A", Value(*window, "Device DateTime"));
        EXPECT_EQ("N/A", Value(*window, "Service DateTime"));

        window->OnConsoleOpening();
        EXPECT_TRUE(window->Interactable());
        EXPECT_EQ("31.01.2026 12:00:00", Value(*window, "Device DateTime"));
        EXPECT_EQ(c.service, Value(*window, "Service DateTime"));
        window->OnConsoleClosed();
    }
}

// After 200 ms the 300 ms interval is not over and the old text stays. Another 150 ms makes 350
// ms, so one refresh has happened and 12:00:05 appears.
TEST_F(DateTimeConsoleWindowTest, RefreshesEveryThreeTenthsOfASecondOnlyWhileOpen) {
    auto window = MakeWindow(std::make_shared<FakeClock>());
    auto deviceAt = [](int seconds) {
        Platform::Clock::SetDeviceUtcTicks(DateTime(2026, 1, 31, 10, 0, seconds).Ticks());
    };
    window->OnConsoleOpening();
    // Moves the device clock without telling the window, which can notice it only at its next
    // refresh.
    deviceAt(5);
    Advance(200);
    EXPECT_EQ("31.01.2026 12:00:00", Value(*window, "Device DateTime"));
    Advance(150);
    EXPECT_EQ("31.01.2026 12:00:05", Value(*window, "Device DateTime"));

    window->OnConsoleClosed();
    deviceAt(9);
    // A full second would hold three refreshes if the routine still ran, so the unchanged text
    // shows that closing stopped it.
    Advance(1000);
    EXPECT_EQ("31.01.2026 12:00:05", Value(*window, "Device DateTime"));

    window->OnConsoleOpening();
    // The device clock set to 9 s has moved on by the second that passed since.
    EXPECT_EQ("31.01.2026 12:00:10", Value(*window, "Device DateTime")) << "refreshed at once on opening";
}

TEST_F(DateTimeConsoleWindowTest, RefreshRoutineEndsOnCloseOrWithTheWindow) {
    auto window = MakeWindow(std::make_shared<FakeClock>());
    // A cast to a reference throws when the type does not fit, so the test fails here and does not
    // go on with a null pointer.
    auto& hostObject = dynamic_cast<Vornis::ApplicationHost::CommonAppHostSceneObject&>(host->SceneObject());
    // The host may already run routines of its own, so the counts below are compared with this one
    // and not with zero.
    const auto before = hostObject.RoutineCount();
    window->OnConsoleOpening();
    window->OnConsoleOpening();
    EXPECT_EQ(before + 1, hostObject.RoutineCount()) << "opening twice keeps one refresh";
    window->OnConsoleClosed();
    EXPECT_EQ(before, hostObject.RoutineCount());

    window->OnConsoleOpening();
    // The window is destroyed while open, with no closing call. Here the count is read after a
    // second has passed, which leaves the routine time to find its window gone; after a normal
    // close it must be right at once.
    window.reset();
    Advance(1000);
    EXPECT_EQ(before, hostObject.RoutineCount());
}

// A missing clock and the stub must look the same: the window is disabled from the start and
// opening does not enable it, yet the device time is still filled in because it needs no service.
TEST_F(DateTimeConsoleWindowTest, WithoutAWorkingClockOnlyTheDeviceTimeShows) {
    struct Case {
        const char* name;
        std::shared_ptr<Wendax::Timing::IDateTimeService> clock;
    };
    const Case cases[] = {
        {"no clock registered", nullptr},
        {"clock switched off", std::make_shared<Wendax::Timing::DateTimeService_Stub>()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vornis::AppHost::ResetForTests();
        auto window = MakeWindow(c.clock);
        EXPECT_FALSE(window->Interactable());
        window->OnConsoleOpening();
        EXPECT_FALSE(window->Interactable());
        EXPECT_EQ("31.01.2026 12:00:00", Value(*window, "Device DateTime"));
        EXPECT_EQ("N/A", Value(*window, "Service DateTime"));
        // Click gives false when the button takes no press, and for the toggle when its value did
        // not change; both are expected in a disabled window.
        EXPECT_FALSE(Click(Button(*window, "Sync")));
        EXPECT_FALSE(Click(DevOptions(*window)));
        window->OnConsoleClosed();
    }
}

TEST_F(DateTimeConsoleWindowTest, SyncButtonStartsASynchronisationWithoutWaiting) {
    auto clock = std::make_shared<FakeClock>();
    auto window = MakeWindow(clock);
    EXPECT_TRUE(Click(Button(*window, "Sync")));
    // Checked straight after the click with no frame run, so the call must have begun within the
    // click itself.
    EXPECT_EQ(1, clock->syncCalls);
}

TEST_F(DateTimeConsoleWindowTest, SyncOfAClockNotYetStartedIsLoggedNotThrown) {
    auto window = MakeWindow(MakeDevClock());
    // Has to exist before the click, or the message could be written before anyone records it.
    Platform::ConsoleCapture capture;
    EXPECT_NO_THROW(Click(Button(*window, "Sync")));
    // The failure may be reported a frame after the click, so one frame runs before the messages
    // are counted. Exactly one is expected.
    RunFrames(1);
    EXPECT_EQ(1u, capture.Count("Service not ready."));
}

// The window as a whole is enabled with any working clock, but the toggle is not: a FakeClock has
// no offset to edit.
TEST_F(DateTimeConsoleWindowTest, DevOptionsNeedTheDevelopmentClock) {
    auto window = MakeWindow(std::make_shared<FakeClock>());
    EXPECT_TRUE(window->Interactable());
    EXPECT_FALSE(DevOptions(*window).Interactable());
    EXPECT_FALSE(Click(DevOptions(*window)));
    EXPECT_FALSE(IsShown(Button(*window, "Reset offset")));
}

// IsShown looks at the whole chain of parents, so the button counts as hidden when the group
// around it is switched off. The toggle is clicked twice to prove that both the offsets and the
// clock's tools follow it in each direction.
TEST_F(DateTimeConsoleWindowTest, DevOptionsToggleShowsTheOffsetsAndSwitchesTheTools) {
    auto dev = MakeDevClock();
    auto window = MakeWindow(dev);
    auto& toggle = DevOptions(*window);
    ASSERT_TRUE(toggle.Interactable());
    EXPECT_FALSE(IsShown(Button(*window, "Reset offset")));

    EXPECT_TRUE(Click(toggle));
    EXPECT_TRUE(dev->DevToolsEnabled());
    EXPECT_TRUE(IsShown(Button(*window, "Reset offset")));

    EXPECT_TRUE(Click(toggle));
    EXPECT_FALSE(dev->DevToolsEnabled());
    EXPECT_FALSE(IsShown(Button(*window, "Reset offset")));
}

TEST_F(DateTimeConsoleWindowTest, TimeButtonsSetTheDiscreteOffset) {
    auto dev = MakeDevClock();
    auto window = MakeWindow(dev);
    // The tools are switched on first, as a user has to do before the offset buttons are on
    // screen.
    Click(DevOptions(*window));

    Press(*window, "Seconds", "+");
    // The arguments run from years down to seconds, so the final 1 is one second.
    EXPECT_EQ(DateTimeDiscreteOffset(0, 0, 0, 0, 0, 1), dev->DiscreteOffset());
    // The counter has run since the clock was made, so toggle and press together have raised the
    // event once.
    EXPECT_EQ(1, dateTimeChanges);
    EXPECT_EQ(1, Field(*window, "Seconds"));

    // "R" sets its own part back to zero. As the seconds were the one part in use, the offset
    // disappears altogether and is not kept as six zeros.
    Press(*window, "Seconds", "R");
    EXPECT_EQ(std::nullopt, dev->DiscreteOffset()) << "all parts zero means no offset";
    EXPECT_EQ(2, dateTimeChanges);
    EXPECT_EQ(0, Field(*window, "Seconds"));

    // Parts add up separately and may be negative: two presses give 2 months, one "-" gives -1
    // day, one "+" gives 1 year. The day is stored as -1 and not borrowed from the months.
    Press(*window, "Months", "+");
    Press(*window, "Months", "+");
    Press(*window, "Days", "-");
    Press(*window, "Years", "+");
    EXPECT_EQ(DateTimeDiscreteOffset(1, 2, -1, 0, 0, 0), dev->DiscreteOffset());
    EXPECT_EQ(2, Field(*window, "Months"));
    EXPECT_EQ(-1, Field(*window, "Days"));

    EXPECT_TRUE(Click(Button(*window, "Reset offset")));
    EXPECT_EQ(std::nullopt, dev->DiscreteOffset());
    // The reset must reach the fields as well as the clock, including parts that were never
    // changed.
    for (const char* part : {"Years", "Months", "Days", "Hours", "Minutes", "Seconds"}) EXPECT_EQ(0, Field(*window, part)) << part;
}

TEST_F(DateTimeConsoleWindowTest, MonthOnThirtyFirstOfJanuaryLandsOnTheLastDayOfFebruary) {
    auto dev = MakeDevClock();
    auto window = MakeWindow(dev);
    Click(DevOptions(*window));
    Press(*window, "Months", "+");
    // One month after 31 January would be 31 February, so the day falls back to the 28th, as 2026
    // is no leap year. The kind is set to Unspecified so that the comparison is about date and
    // time alone.
    EXPECT_EQ(DateTime(2026, 2, 28, 10, 0, 0), dev->UtcNow().WithKind(Platform::DateTimeKind::Unspecified));
    window->OnConsoleOpening();
    // 10:00 UTC is again shown as 12:00 local time; the mark is red because this clock was never
    // synchronised.
    EXPECT_EQ("28.02.2026 12:00:00 <color=red>✖</color>", Value(*window, "Service DateTime"));
    window->OnConsoleClosed();
}

TEST_F(DateTimeConsoleWindowTest, TypingIntoAFieldChangesNoOffset) {
    auto dev = MakeDevClock();
    auto window = MakeWindow(dev);
    Click(DevOptions(*window));
    // If "+" started from the typed 5 it would give 6 hours. It must give 1, because the offset is
    // still empty at that point.
    FieldOf(*window, "Hours").View().InputField().SetText("5");
    EXPECT_EQ(std::nullopt, dev->DiscreteOffset());
    Press(*window, "Hours", "+");
    EXPECT_EQ(DateTimeDiscreteOffset(0, 0, 0, 1, 0, 0), dev->DiscreteOffset()) << "the buttons count from the offset";
}

TEST_F(DateTimeConsoleWindowTest, TimePartsFillTwoColumnsTopToBottom) {
    auto window = MakeWindow(MakeDevClock());
    auto* columns = ConsoleTests::FindWidget<Vornis::DevConsole::UI::ConsoleColumnsLayout>(*window, [](auto&) { return true; });
    ASSERT_NE(nullptr, columns);
    EXPECT_EQ(2, columns->ColumnsCount());
    EXPECT_EQ(Vornis::DevConsole::UI::ColumnsLayoutFillMode::ByColumns, columns->FillMode());
    const char* parts[] = {"Years", "Months", "Days", "Hours", "Minutes", "Seconds"};
    ASSERT_EQ(6u, columns->Widgets().size());
    // Row finds each row by its title, so comparing addresses ties the order in the layout to the
    // names, from years to seconds.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(&Row(*window, parts[i]), columns->Widgets()[i]) << parts[i];
}

TEST_F(DateTimeConsoleWindowTest, AppConsolePutsTheClockAndAssetWindowsOnTheMiscPage) {
    // Attached before the console is built, since its windows look for their services in the host.
    AttachHostWith(std::make_shared<FakeClock>());
    auto console = std::make_shared<Wendax::AppDevConsole>();
    console->Init({});
    const auto& pages = console->Dashboard()->Pages();
    // Stops the test on a wrong count, because the pages are indexed below. Index 0 is the log
    // page, which is why "General" is expected at index 1.
    ASSERT_EQ(4u, pages.size()) << "the log page, \"General\", \"Misc\" and the system information";
    EXPECT_EQ("General", pages[1]->Title());
    EXPECT_EQ(1, console->Dashboard()->SelectedPageIndex()) << "\"General\" is shown first";
    // A null from the cast means that another kind of window sits there. The checked access throws
    // if the page has fewer than three widgets.
    EXPECT_NE(nullptr, dynamic_cast<Wendax::GameplayConsoleWindow*>(pages[1]->Widgets().at(2)));
    auto* misc = pages[2];
    EXPECT_EQ("Misc", misc->Title());
    // Top to bottom: saves, clock, assets, backend client, cloud save, graphics.
    ASSERT_EQ(6u, misc->Widgets().size());
    EXPECT_NE(nullptr, dynamic_cast<Wendax::SavesConsoleWindow*>(misc->Widgets()[0]));
    auto* window = dynamic_cast<DateTimeConsoleWindow*>(misc->Widgets()[1]);
    ASSERT_NE(nullptr, window);
    EXPECT_NE(nullptr, dynamic_cast<Wendax::Assets::AddressableConsoleWindow*>(misc->Widgets()[2]));
    EXPECT_NE(nullptr, dynamic_cast<Wendax::BackendClientConsoleWindow*>(misc->Widgets()[3]));
    EXPECT_NE(nullptr, dynamic_cast<Wendax::CloudSavesConsoleWindow*>(misc->Widgets()[4]));
    EXPECT_NE(nullptr, dynamic_cast<Wendax::DevConsole::GraphicsConsoleWindow*>(misc->Widgets()[5])) << "the graphics window last";

    console->Open();
    // Opening the console must pass the opening on to windows on pages not selected: "General" was
    // the selected page, yet the clock window on "Misc" already shows the time.
    EXPECT_EQ("31.01.2026 12:00:00", Value(*window, "Device DateTime"));
    console->Close();
}

}  // namespace
