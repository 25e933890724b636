/*
 * Checks the console page that shows the device's time beside the clock service's time and lets a
 * developer shift the latter. Each test attaches a host with a chosen clock, builds the window on
 * it and then works the controls or moves the fake time forward. The displayed times are refreshed
 * by a routine on the host's scene object, which runs between opening and closing. The offset
 * buttons act on the development clock alone, and the tests read the resulting offset back from
 * that clock as well as from the fields. The last test finds the window inside the whole
 * application console.
 */
#include "devconsole/DateTimeConsoleWindow.h"

#include <gtest/gtest.h>

#include "DevConsoleTestSupport.h"
#include "app/AppHost.h"
#include "app/CommonAppHostSceneObject.h"
#include "devconsole/AddressableConsoleWindow.h"
#include "devconsole/AppDevConsole.h"
#include "devconsole/ConsoleButton.h"
#include "devconsole/ConsoleIntField.h"
#include "devconsole/ConsoleLabelProperty.h"
#include "devconsole/ConsoleText.h"
#include "platform/core/Clock.h"
#include "platform/core/Console.h"
#include "services/time/DateTimeService_Dev.h"
#include "services/time/DateTimeService_Stub.h"

namespace {

using ConsoleTests::FakeClock;
using Platform::DateTime;
using Platform::TimeSpan;
using Vornis::DevConsole::ConsoleButton;
using Vornis::DevConsole::ConsoleIntField;
using Vornis::DevConsole::ConsoleLabelProperty;
using Vornis::DevConsole::ConsoleLayout;
using Vornis::DevConsole::ConsoleText;
using Vornis::DevConsole::ConsoleToggleProperty;
using Wendax::Timing::DateTimeConsoleWindow;
using Wendax::Timing::DateTimeDiscreteOffset;
using Wendax::Timing::DateTimeService_Dev;

// All tests start from 31 January 2026, 10:00 UTC, with a local offset of two hours, so the device
// time reads 12:00. The last day of a long month is what the month test below depends on.
class DateTimeConsoleWindowTest : public ConsoleTests::ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        Platform::Clock::SetDeviceUtcTicks(DateTime(2026, 1, 31, 10, 0, 0).Ticks());
        Platform::Clock::SetLocalUtcOffset(TimeSpan::FromHours(2));
    }

    // The host with the clock is attached before the window is built, so the window's state can be
    // checked even before it is opened. A null clock stands for a host without the service.
    std::shared_ptr<DateTimeConsoleWindow> MakeWindow(std::shared_ptr<Wendax::Timing::IDateTimeService> clock) {
        AttachHostWith(std::move(clock));
        return std::make_shared<DateTimeConsoleWindow>();
    }
    std::shared_ptr<DateTimeService_Dev> MakeDevClock() {
        auto dev = std::make_shared<DateTimeService_Dev>();
        // The handler captures the fixture and is never unsubscribed, so the clock must not raise
        // the event after the fixture is gone.
        dev->DateTimeChanged().SubscribeForever([this](DateTime, bool) { ++dateTimeChanges; });
        return dev;
    }

    static std::string Value(const DateTimeConsoleWindow& window, const char* title) {
        return window.Find<ConsoleLabelProperty>(title)->ValueText();
    }
    static ConsoleButton& Button(const DateTimeConsoleWindow& window, const char* caption) {
        return *window.Find<ConsoleButton>(caption);
    }
    static ConsoleToggleProperty& DevOptions(const DateTimeConsoleWindow& window) {
        return *window.Find<ConsoleToggleProperty>("Dev options");
    }
    /// The row of one time part: its title, field and buttons.
    static const ConsoleLayout& Row(const DateTimeConsoleWindow& window, const char* part) {
        return *window.Find<ConsoleText>(part)->Parent();
    }
    // The captions +, - and R occur in the row of every time part, so the search starts from the
    // part's own row and not from the window.
    static void Press(const DateTimeConsoleWindow& window, const char* part, const char* caption) {
        EXPECT_TRUE(Row(window, part).Find<ConsoleButton>(caption)->Click()) << part << " " << caption;
    }
    // The field is found by its type among the row's children. If there is none, the failure is
    // recorded before 0 is returned, so a test that expects 0 cannot pass by accident.
    static std::int32_t Field(const DateTimeConsoleWindow& window, const char* part) {
        for (const auto& child : Row(window, part).Children())
            if (auto* field = dynamic_cast<ConsoleIntField*>(child.get())) return field->Value();
        ADD_FAILURE() << "no field for " << part;
        return 0;
    }

    int dateTimeChanges = 0;
};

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
        // The host is global, so each case needs a reset before it can attach its own clock.
        Vornis::AppHost::ResetForTests();
        auto clock = std::make_shared<FakeClock>();
        clock->synchronized = c.synchronized;
        // Device time 10:00 UTC, plus two hours of local offset, plus this hour, gives the 13:00
        // of the service row. The device row stays at 12:00.
        clock->offset = TimeSpan::FromHours(1);
        auto window = MakeWindow(clock);
        EXPECT_EQ("DateTime Service", window->Caption());
        // Until the first opening both rows hold their placeholder, since building the window does
        // not read the time.
        EXPECT_EQ("N/A", Value(*window, "Device DateTime"));
        EXPECT_EQ("N/A", Value(*window, "Service DateTime"));

        window->OnConsoleOpening();
        EXPECT_TRUE(window->Interactable());
        EXPECT_EQ("31.01.2026 12:00:00", Value(*window, "Device DateTime"));
        EXPECT_EQ(c.service, Value(*window, "Service DateTime"));
        // Closing ends the refresh routine before the next case replaces the host.
        window->OnConsoleClosed();
    }
}

TEST_F(DateTimeConsoleWindowTest, RefreshesEveryThreeTenthsOfASecondOnlyWhileOpen) {
    auto window = MakeWindow(std::make_shared<FakeClock>());
    // Moves the device clock to the given second of the starting minute, without letting any time
    // pass for the routines.
    auto deviceAt = [](int seconds) {
        Platform::Clock::SetDeviceUtcTicks(DateTime(2026, 1, 31, 10, 0, seconds).Ticks());
    };
    window->OnConsoleOpening();
    deviceAt(5);
    // After 200 ms the interval of 300 ms is not over and the old text stays. The next 150 ms
    // bring the total to 350 ms, past one refresh.
    Advance(200);
    EXPECT_EQ("31.01.2026 12:00:00", Value(*window, "Device DateTime"));
    Advance(150);
    EXPECT_EQ("31.01.2026 12:00:05", Value(*window, "Device DateTime"));

    window->OnConsoleClosed();
    deviceAt(9);
    // A full second would hold three refreshes, so the unchanged text shows that closing stopped
    // them.
    Advance(1000);
    EXPECT_EQ("31.01.2026 12:00:05", Value(*window, "Device DateTime"));

    window->OnConsoleOpening();
    // The device clock set to 9 s has moved on by the second that passed since.
    EXPECT_EQ("31.01.2026 12:00:10", Value(*window, "Device DateTime")) << "refreshed at once on opening";
}

TEST_F(DateTimeConsoleWindowTest, RefreshRoutineEndsOnCloseOrWithTheWindow) {
    auto window = MakeWindow(std::make_shared<FakeClock>());
    // The cast to a reference throws if the host has another kind of scene object, so the count
    // below cannot come from the wrong place.
    auto& hostObject = dynamic_cast<Vornis::ApplicationHost::CommonAppHostSceneObject&>(host->SceneObject());
    // The host may run routines of its own, so the checks compare with this count and not with
    // zero.
    const auto before = hostObject.RoutineCount();
    window->OnConsoleOpening();
    window->OnConsoleOpening();
    EXPECT_EQ(before + 1, hostObject.RoutineCount()) << "opening twice keeps one refresh";
    window->OnConsoleClosed();
    EXPECT_EQ(before, hostObject.RoutineCount());

    window->OnConsoleOpening();
    // The window goes away while still open, with no OnConsoleClosed. The routine must not keep it
    // alive or go on without it, and it gets the frames of the next second to end by itself.
    window.reset();
    Advance(1000);
    EXPECT_EQ(before, hostObject.RoutineCount());
}

TEST_F(DateTimeConsoleWindowTest, WithoutAWorkingClockOnlyTheDeviceTimeShows) {
    struct Case {
        const char* name;
        std::shared_ptr<Wendax::Timing::IDateTimeService> clock;
    };
    // A missing service and a stub must look the same to the user: the device time works, the
    // service row stays at its placeholder and no control reacts.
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
        EXPECT_FALSE(Button(*window, "Sync").Click());
        EXPECT_FALSE(DevOptions(*window).Click());
        window->OnConsoleClosed();
    }
}

TEST_F(DateTimeConsoleWindowTest, SyncButtonStartsASynchronisationWithoutWaiting) {
    auto clock = std::make_shared<FakeClock>();
    auto window = MakeWindow(clock);
    EXPECT_TRUE(Button(*window, "Sync").Click());
    // Checked straight after the click, with no frame run in between, so the call has to start
    // inside the click itself.
    EXPECT_EQ(1, clock->syncCalls);
}

// The development clock was never started, so its synchronisation fails. The window has to turn
// that failure into a log entry, because an exception leaving the click handler would reach the
// console's input code.
TEST_F(DateTimeConsoleWindowTest, SyncOfAClockNotYetStartedIsLoggedNotThrown) {
    auto window = MakeWindow(MakeDevClock());
    Platform::ConsoleCapture capture;
    EXPECT_NO_THROW(Button(*window, "Sync").Click());
    // The failure may surface only after the click returns, so one frame runs before the log is
    // counted.
    RunFrames(1);
    EXPECT_EQ(1u, capture.Count("Service not ready."));
}

TEST_F(DateTimeConsoleWindowTest, DevOptionsNeedTheDevelopmentClock) {
    // The fake is a working clock but not a DateTimeService_Dev. The page as a whole is usable,
    // while the toggle stays disabled and its tools hidden.
    auto window = MakeWindow(std::make_shared<FakeClock>());
    EXPECT_TRUE(window->Interactable());
    EXPECT_FALSE(DevOptions(*window).Interactable());
    EXPECT_FALSE(DevOptions(*window).Click());
    EXPECT_FALSE(Button(*window, "Reset offset").IsShown());
}

TEST_F(DateTimeConsoleWindowTest, DevOptionsToggleShowsTheOffsetsAndSwitchesTheTools) {
    auto dev = MakeDevClock();
    auto window = MakeWindow(dev);
    auto& toggle = DevOptions(*window);
    ASSERT_TRUE(toggle.Interactable());
    // The offset tools start hidden. The toggle changes both their visibility and the clock's own
    // switch, and the second click has to undo both.
    EXPECT_FALSE(Button(*window, "Reset offset").IsShown());

    EXPECT_TRUE(toggle.Click());
    EXPECT_TRUE(dev->DevToolsEnabled());
    EXPECT_TRUE(Button(*window, "Reset offset").IsShown());

    EXPECT_TRUE(toggle.Click());
    EXPECT_FALSE(dev->DevToolsEnabled());
    EXPECT_FALSE(Button(*window, "Reset offset").IsShown());
}

TEST_F(DateTimeConsoleWindowTest, TimeButtonsSetTheDiscreteOffset) {
    auto dev = MakeDevClock();
    auto window = MakeWindow(dev);
    DevOptions(*window).Click();

    Press(*window, "Seconds", "+");
    // The parts run from years down to seconds, so the last argument is the one pressed.
    EXPECT_EQ(DateTimeDiscreteOffset(0, 0, 0, 0, 0, 1), dev->DiscreteOffset());
    EXPECT_EQ(1, dateTimeChanges);
    EXPECT_EQ(1, Field(*window, "Seconds"));

    // R sets just its own part back to zero. As the seconds were the only part in use, no offset
    // is left and the clock reports nullopt instead of six zeros.
    Press(*window, "Seconds", "R");
    EXPECT_EQ(std::nullopt, dev->DiscreteOffset()) << "all parts zero means no offset";
    EXPECT_EQ(2, dateTimeChanges);
    EXPECT_EQ(0, Field(*window, "Seconds"));

    Press(*window, "Months", "+");
    Press(*window, "Months", "+");
    Press(*window, "Days", "-");
    Press(*window, "Years", "+");
    // Each part keeps its own count and sign. One year, two months and minus one day stay as they
    // are and are not folded into a single span.
    EXPECT_EQ(DateTimeDiscreteOffset(1, 2, -1, 0, 0, 0), dev->DiscreteOffset());
    EXPECT_EQ(2, Field(*window, "Months"));
    EXPECT_EQ(-1, Field(*window, "Days"));

    EXPECT_TRUE(Button(*window, "Reset offset").Click());
    EXPECT_EQ(std::nullopt, dev->DiscreteOffset());
    // After the reset the fields must follow as well, or the page would show an offset the clock
    // no longer has.
    for (const char* part : {"Years", "Months", "Days", "Hours", "Minutes", "Seconds"}) EXPECT_EQ(0, Field(*window, part)) << part;
}

TEST_F(DateTimeConsoleWindowTest, MonthOnThirtyFirstOfJanuaryLandsOnTheLastDayOfFebruary) {
    auto dev = MakeDevClock();
    auto window = MakeWindow(dev);
    DevOptions(*window).Click();
    Press(*window, "Months", "+");
    // 2026 is not a leap year, so 31 January plus one month is cut back to 28 February. The time
    // of day stays, and the kind is taken off so that only date and time are compared.
    EXPECT_EQ(DateTime(2026, 2, 28, 10, 0, 0), dev->UtcNow().WithKind(Platform::DateTimeKind::Unspecified));
    window->OnConsoleOpening();
    // The two hours of local offset turn 10:00 into 12:00. The red mark shows because this clock
    // has never been synchronised.
    EXPECT_EQ("28.02.2026 12:00:00 <color=red>✖</color>", Value(*window, "Service DateTime"));
    window->OnConsoleClosed();
}

TEST_F(DateTimeConsoleWindowTest, TypingIntoAFieldChangesNoOffset) {
    auto dev = MakeDevClock();
    auto window = MakeWindow(dev);
    DevOptions(*window).Click();
    // Enters 5 in the field as a user would. The clock must still have no offset, and the next
    // press of + gives one hour and not six.
    for (const auto& child : Row(*window, "Hours").Children())
        if (auto* field = dynamic_cast<ConsoleIntField*>(child.get())) field->Enter(5);
    EXPECT_EQ(std::nullopt, dev->DiscreteOffset());
    Press(*window, "Hours", "+");
    EXPECT_EQ(DateTimeDiscreteOffset(0, 0, 0, 1, 0, 0), dev->DiscreteOffset()) << "the buttons count from the offset";
}

TEST_F(DateTimeConsoleWindowTest, TimePartsFillTwoColumnsTopToBottom) {
    auto window = MakeWindow(MakeDevClock());
    // A part's title sits in its row, and the row's parent is the layout that holds all six rows.
    const auto& columns = *Row(*window, "Years").Parent();
    ASSERT_EQ(6u, columns.Children().size());
    const std::pair<const char*, std::pair<int, int>> expected[] = {
        {"Years", {0, 0}}, {"Months", {1, 0}}, {"Days", {2, 0}},
        {"Hours", {0, 1}}, {"Minutes", {1, 1}}, {"Seconds", {2, 1}},
    };
    // Six rows in two columns make three per column. Minutes has index 4, so its column is 4 / 3 =
    // 1 and its row 4 % 3 = 1. Comparing addresses shows that the child is that very row.
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(&Row(*window, expected[i].first), columns.Children()[i].get());
        EXPECT_EQ(expected[i].second, columns.CellOf(i));
    }
}

TEST_F(DateTimeConsoleWindowTest, AppConsolePutsTheClockAndAssetWindowsOnTheMiscPage) {
    AttachHostWith(std::make_shared<FakeClock>());
    auto console = std::make_shared<Wendax::AppDevConsole>();
    console->Init({});
    auto* misc = console->FindPage("Misc");
    ASSERT_NE(nullptr, misc);
    // The size is fixed first because the windows are then read by index, the clock window before
    // the asset window.
    ASSERT_EQ(2u, misc->Windows().size());
    auto window = misc->FindWindow<DateTimeConsoleWindow>();
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(window, misc->Windows()[0]);
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<Wendax::Assets::AddressableConsoleWindow>(misc->Windows()[1]));

    // Opening the console has to reach the window, which shows the device time only once it has
    // been told of the opening.
    console->Open();
    EXPECT_EQ("31.01.2026 12:00:00", Value(*window, "Device DateTime"));
    console->Close();
}

}  // namespace
