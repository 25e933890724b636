// The events window on the game's own events controller, save and settings hub, at 10:00:00.4.
#include "devconsole/pages/GameEventConsoleWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ConsoleWidgetLookup.h"
#include "devconsole/ui/DevConsoleSceneTypes.h"
#include "devconsole/ui/Dropdowns.h"
#include "economy/EconomyTestSupport.h"
#include "events/GameEventsController.h"
#include "framework/records/WenGameSettings.h"
#include "platform/core/Clock.h"
#include "platform/culture/CultureCatalog.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/UiSceneTypes.h"
#include "state/GameSaveData.h"

namespace {

using Item = Wendax::GameEventConsoleItem;
using Platform::DateTime;
using Wendax::GameEventConsoleWindow;

// Start times and expected texts below are worked out from this whole UTC second. The device clock
// is set 0.4 s later, so a countdown to a whole second always has a fraction to drop.
const DateTime Ten(2026, 1, 10, 10, 0, 0, Platform::DateTimeKind::Utc);

// Writes an absolute start field by field down to the second, so a fraction in start would be
// lost. std::to_string gives the duration six decimals, 1000 becoming 1000.000000, which is still
// a valid JSON number.
std::string Specific(const std::string& id, int type, DateTime start, double duration) {
    return R"({"_id": ")" + id + R"(", "_eventType": )" + std::to_string(type) +
           R"(, "_startDateTime": {"dateTimeType": 0, "specificTime": {"year": )" + std::to_string(start.Year()) +
           R"(, "month": )" + std::to_string(start.Month()) + R"(, "day": )" + std::to_string(start.Day()) + R"(, "hour": )" +
           std::to_string(start.Hour()) + R"(, "minute": )" + std::to_string(start.Minute()) + R"(, "second": )" +
           std::to_string(start.Second()) + R"(}}, "_duration": )" + std::to_string(duration) + "}";
}
// Gives the start as a number of seconds instead of a calendar date, marked by dateTimeType 1
// where Specific writes 0.
std::string Relative(const std::string& id, int type, double seconds, double duration) {
    return R"({"_id": ")" + id + R"(", "_eventType": )" + std::to_string(type) + R"(, "_startDateTime": {"dateTimeType": 1, "relativeTime": )" +
           std::to_string(seconds) + R"(}, "_duration": )" + std::to_string(duration) + "}";
}

class GameEventConsoleWindowTest : public EconomyTests::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Platform::UiSceneTypes::Register();
        Vornis::DevConsole::UI::DevConsoleSceneTypes::Register();
        // The far-start test expects a date written as 12.01.2026, so the culture is fixed here
        // instead of being left to the machine running the tests.
        Platform::CultureCatalog::SetDefaultCulture(&Platform::CultureCatalog::GetCulture("de-DE"));
        // 10:00:00.4 on the device; the network clock follows it.
        Platform::Clock::SetDeviceUtcTicks(Ten.Ticks() + 4'000'000);
        // "later" waits an hour, "running" began ten seconds ago, "pass" starts after a pass.
        UseSettings(R"({"_gameEventsSettings": {"_events": [)" + Specific("later", 1, Ten.AddSeconds(3600), 1000) + ", " +
                    Specific("running", 1, Ten.AddSeconds(-10), 1000) + ", " + Relative("pass", 0, 100, 1000) + "]}}");
        Wendax::WenGameSettings<>::Instance()->SetBuildConfiguration(Wendax::BuildConfiguration::Development);
        // The controller works on the save's own event data and on the settings just installed, so
        // UseSettings has to come first. Tests can then check a change made through the window
        // directly in Save().
        _controller = std::make_unique<Game::GameEventsController>(Save().GameEventsData, Settings().GameEventsSettings());
        _controller->Sync(false);
        // The constructor is handed nothing, so the clock, settings and synced controller are all
        // in place before the window is made.
        _window = std::make_shared<GameEventConsoleWindow>();
    }
    void TearDown() override {
        // Released in reverse order of creation: the window, then the controller, and only then
        // the base fixture whose save and settings the controller was built on.
        _window.reset();
        _controller.reset();
        EconomyTest::TearDown();
    }

    // Dereferences the lookup unchecked, so id must be one of the three events set up above.
    Item& Row(const std::string& id) { return *_window->Item(id); }
    Vornis::DevConsole::UI::ConsoleButton& Button(const Vornis::DevConsole::IConsoleWidget& root, const char* caption) {
        return *ConsoleTests::ButtonOf(root, caption);
    }
    /// Reschedules the event chosen in the dropdown with the given fields.
    void Modify(const std::string& id, int startIn, int duration) {
        // The label "st:" identifies the scheduling row, which holds the dropdown, both number
        // fields and the Modify button.
        auto* row = ConsoleTests::RowWithText(*_window, "st:");
        // A failed ASSERT returns from this helper only. The calling test carries on, so its own
        // expectations must still cover the result.
        ASSERT_NE(nullptr, row);
        auto& dropdown = *ConsoleTests::FindWidget<Vornis::DevConsole::UI::StringDropdown>(*row, [](auto&) { return true; });
        dropdown.SetValue(id);
        // The fields are told apart only by their order in the row: first the seconds until the
        // start, then the duration. Checking the count before indexing catches a field added to or
        // removed from the row.
        std::vector<Vornis::DevConsole::UI::IntInputField*> fields;
        for (auto* widget : row->Widgets())
            if (auto* field = dynamic_cast<Vornis::DevConsole::UI::IntInputField*>(widget)) fields.push_back(field);
        ASSERT_EQ(2u, fields.size());
        fields[0]->SetValue(startIn);
        fields[1]->SetValue(duration);
        ASSERT_TRUE(ConsoleTests::Click(Button(*row, "Modify")));
    }
    static bool Shown(const Vornis::DevConsole::IConsoleWidget& widget) { return widget.Visible(); }

    std::unique_ptr<Game::GameEventsController> _controller;
    std::shared_ptr<GameEventConsoleWindow> _window;
};

TEST_F(GameEventConsoleWindowTest, RowsFollowTheSettingsOrderAndTheFieldsStartAtTheirDefaults) {
    auto* rows = ConsoleTests::RowWithText(*_window, "later");
    ASSERT_NE(nullptr, rows);
    std::vector<std::string> order;
    for (const char* id : {"later", "running", "pass"}) ASSERT_NE(nullptr, ConsoleTests::RowWithText(*_window, id)) << id;
    auto* schedule = ConsoleTests::RowWithText(*_window, "st:");
    ASSERT_NE(nullptr, schedule);
    auto& dropdown = *ConsoleTests::FindWidget<Vornis::DevConsole::UI::StringDropdown>(*schedule, [](auto&) { return true; });
    ASSERT_EQ(3, dropdown.Items().Count());
    for (int i = 0; i < 3; ++i) order.push_back(dropdown.Items()[i]->Value());
    EXPECT_EQ((std::vector<std::string>{"later", "running", "pass"}), order);
    EXPECT_EQ("later", dropdown.Value());
    // Collects across two rows in turn: "st:" supplies 30 and 600, "level:" supplies 1 and 5.
    std::vector<std::int32_t> values;
    for (const char* text : {"st:", "level:"}) {
        auto* row = ConsoleTests::RowWithText(*_window, text);
        for (auto* widget : row->Widgets())
            if (auto* field = dynamic_cast<Vornis::DevConsole::UI::IntInputField*>(widget)) values.push_back(field->Value());
    }
    EXPECT_EQ((std::vector<std::int32_t>{30, 600, 1, 5}), values);
}

TEST_F(GameEventConsoleWindowTest, StatesShowTheirTimersAndWidths) {
    EXPECT_EQ(Item::State::Waiting, Row("later").CurrentState());
    EXPECT_EQ("start in:", Row("later").TimerLabel().Text());
    // The start is 3600 s after 10:00:00 and the clock stands at 0.4 s, leaving 3599.6 s. The
    // fraction is cut, not rounded, or this would read 01:00:00.
    EXPECT_EQ("00:59:59", Row("later").Timer().Text());
    EXPECT_FALSE(Shown(Row("later").StopButton()));
    EXPECT_EQ("Waiting", Row("later").Status().Text());
    EXPECT_FLOAT_EQ(Item::WaitingStatusWidth, Row("later").Status().PreferredWidth());
    EXPECT_FLOAT_EQ(-1, Row("later").Status().FlexibleWidth());

    auto& running = Row("running");
    ASSERT_EQ(Item::State::InProgress, running.CurrentState());
    EXPECT_EQ("ends in:", running.TimerLabel().Text());
    // Started at 09:59:50 and lasting 1000 s, the event ends at 10:16:30. From 10:00:00.4 that
    // leaves 989.6 s, shown as 16 min 29 s.
    EXPECT_EQ("00:16:29", running.Timer().Text());
    EXPECT_TRUE(Shown(running.StopButton())) << "\"Stop\" only in progress";
    EXPECT_FALSE(Shown(running.Status()));

    EXPECT_NE(Item::State::Waiting, Row("pass").CurrentState()) << "a relative pass without a completed pass never waits";
    EXPECT_EQ(DateTime::MinValue(), Row("pass").StartTime());

    // No frame runs between this click and the checks below, so the row has to update itself
    // within the click.
    ASSERT_TRUE(ConsoleTests::Click(running.StopButton()));
    EXPECT_EQ(Item::State::Completed, running.CurrentState());
    EXPECT_FALSE(running.HasCachedEvent()) << "completed drops the cached record";
    EXPECT_EQ("Completed", running.Status().Text());
    EXPECT_FLOAT_EQ(1, running.Status().FlexibleWidth());
    EXPECT_FALSE(Shown(running.StopButton()));
    EXPECT_FALSE(Shown(running.Timer()));
}

TEST_F(GameEventConsoleWindowTest, ModifyReschedulesFromNowAndFarStartsShowTheirDate) {
    Modify("running", 30, 600);
    auto& row = Row("running");
    EXPECT_EQ(Item::State::Waiting, row.CurrentState());
    EXPECT_EQ("start in:", row.TimerLabel().Text());
    // 30 s from 10:00:00.4 would be 10:00:30.4, but 10:00:30 is stored. That leaves 29.6 s, cut to
    // 29.
    EXPECT_EQ("00:00:29", row.Timer().Text()) << "the stored start keeps whole seconds";
    ASSERT_TRUE(Save().GameEventsData.DebugData);
    EXPECT_EQ(1u, Save().GameEventsData.DebugData->ModifiedEvents.size());

    Modify("later", 2 * 86400, 600);
    EXPECT_EQ("start at:", Row("later").TimerLabel().Text());
    EXPECT_EQ("12.01.2026 10:00:00", Row("later").Timer().Text()) << "the start's date-time, not a countdown";

    // A new window takes the rescheduled copies from the save.
    GameEventConsoleWindow again;
    // The settings still say this event began at 09:59:50, so a start of 10:00:30 can only come
    // from the saved copy.
    EXPECT_EQ(Ten.AddSeconds(30), again.Item("running")->StartTime());

    ASSERT_TRUE(ConsoleTests::Click(Button(*_window, "Reset All")));
    // Two outcomes count as reset: the debug record is gone, or it remains with an empty list.
    const auto& debug = Save().GameEventsData.DebugData;
    EXPECT_TRUE(!debug || debug->ModifiedEvents.empty()) << "no rescheduling left";
    // "later" had been moved two days ahead; it is back at the 11:00:00 given by the settings.
    EXPECT_EQ(Ten.AddSeconds(3600), Row("later").StartTime());
    EXPECT_NE(nullptr, ConsoleTests::RowWithText(*_window, "pass")) << "rows stay after Reset All";
}

TEST_F(GameEventConsoleWindowTest, TheRefreshRunsOnRealTimeWhileOpenOnly) {
    // Scale 0 stops scaled game time, so a refresh timed by it would never come due and the
    // 00:59:58 below would not appear.
    Platform::FrameLoop::Instance().SetTimeScale(0);
    _window->OnConsoleOpening();
    EXPECT_TRUE(_window->IsRefreshing());
    EXPECT_EQ("00:59:59", Row("later").Timer().Text());
    Advance(200);
    EXPECT_EQ("00:59:59", Row("later").Timer().Text()) << "not before 0.3 s";
    // 350 ms after opening a refresh is due, yet 3599.25 s remain, so the text is the same as
    // before.
    Advance(150);
    EXPECT_EQ("00:59:59", Row("later").Timer().Text()) << "10:00:00.75";
    // Now 3598.95 s remain, and the next refresh brings the first visible change.
    Advance(300);
    EXPECT_EQ("00:59:58", Row("later").Timer().Text()) << "10:00:01.05, refreshed at time scale 0";
    _window->OnConsoleClosed();
    EXPECT_FALSE(_window->IsRefreshing());
    // The clock moves on to 10:00:06.05. A refresh still running would show 00:59:53.
    Advance(5000);
    EXPECT_EQ("00:59:58", Row("later").Timer().Text()) << "no refresh once closed";
    // The frame loop is one shared instance, so the scale is put back for whatever runs next.
    Platform::FrameLoop::Instance().SetTimeScale(1);
}

}  // namespace
