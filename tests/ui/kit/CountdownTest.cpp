// Countdowns: the text formats with their update periods and plural keys, the views (text, image,
// visibility), a language change, and the controller's restart and zero-span edges.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Clock.h"
#include "platform/culture/CultureCatalog.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/localization/InMemoryLocalizationProvider.h"
#include "services/localization/LocalizationService.h"
#include "services/localization/LocalizationServiceConfig.h"
#include "services/time/TimeManager.h"
#include "support/FrameLoopFixture.h"
#include "support/TempDataFolder.h"
#include "ui/kit/TimerFormatter.h"
#include "ui/kit/TimerView.h"
#include "ui/kit/TweenTimerController.h"

namespace {

using Platform::TimeSpan;
using namespace Wendax::UI;

// Gives each countdown test its own preferences folder, an in-memory string table and a freshly
// reset time manager. The culture, the localization service and the time manager are process-wide,
// so they are set again before each test, and a culture change made by one test does not carry
// over to the next.
class CountdownTest : public TestSupport::FrameLoopTest {
protected:
    // The clock saves into the preferences: they go to a folder of the test's own.
    TestSupport::TempDataFolder _folder{TestSupport::TestContent::None};
    // The base set-up runs first. The provider and the configuration are then filled completely
    // before Run receives them, and the time manager is reset last.
    void SetUp() override {
        FrameLoopTest::SetUp();
        Platform::CultureCatalog::SetDefaultCulture(&Platform::CultureCatalog::GetCulture("en-US"));
        auto provider = std::make_shared<Wendax::Localization::InMemoryLocalizationProvider>();
        // The placeholder {0} takes the number. Keys left out of this table, such as
        // timer_hours_one_key, are checked by name only.
        provider->SetLocalizedStrings("en-US", {{"timer_sec_one_key", "{0} second"},
                                                {"timer_sec_few_key", "{0} seconds"},
                                                {"timer_sec_many_key", "{0} seconds"},
                                                {"timer_min_many_key", "{0} minutes"},
                                                {"timer_hours_many_key", "{0} hours"},
                                                {"timer_hours_more_key", "{0} hours"},
                                                {"timer_days_one_key", "{0} day"},
                                                {"timer_day_short", "d"},
                                                {"timer_hour_short", "h"},
                                                {"timer_min_short", "m"},
                                                {"timer_sec_short", "s"}});
        // German holds just two strings. Five hours resolve to timer_hours_more_key, so this entry
        // is what turns "5 hours" into "5 Stunden" in the language tests.
        provider->SetLocalizedStrings("de-DE", {{"timer_hours_more_key", "{0} Stunden"}, {"timer_min_short", "Min"}});
        provider->SetDefaultCulture(Platform::CultureCatalog::GetCulture("en-US"));
        auto config = std::make_shared<Wendax::Localization::LocalizationServiceConfig>();
        config->SetLocalizationProvider(provider);
        config->SetAllowCultureFallback(true);
        config->SetAllowKeyReturn(true);
        Wendax::Localization::LocalizationService::Instance().Run(nullptr, config);
        Wendax::TimeManager::ResetForTests();
    }
    // Returns the text and, when the caller passes a pointer, the update period as well. The local
    // starts at -1, a value no table row expects, so a format that left the period unset would
    // fail the comparison.
    static std::string Text(TimeSpan span, TimerFormat format, float* period = nullptr) {
        float p = -1;
        auto text = TimerFormatter::ToTimerString(span, format, p);
        if (period) *period = p;
        return text;
    }
    static TimeSpan S(double seconds) { return TimeSpan::FromSeconds(seconds); }
};

// Each row pairs a span and a format with its text and period. For example 3723 s is 1 h, 2 min
// and 3 s, so Long gives "01:02:03". From a day upwards Long names whole days: 93600 s is a day
// and two hours but reads "1 day". Full drops units that are zero, while DaysHoursMinutes keeps
// them, so 86460 s reads "1d 0h 1m".
TEST_F(CountdownTest, FormatsGiveTheirTextsAndPeriods) {
    struct Case {
        const char* name;
        TimeSpan span;
        TimerFormat format;
        std::string text;
        // The period follows the smallest unit that can change the text. Full asks for 3600 at
        // exactly one day but for 60 once hours show as well. The Seconds rows expect ties to go
        // to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
        float period;
    } cases[] = {
        {"long minutes", S(330), TimerFormat::Long, "05:30", 1},
        {"long hours", S(3723), TimerFormat::Long, "01:02:03", 1},
        {"long zero", S(0), TimerFormat::Long, "0 seconds", 1},
        {"long negative", S(-5), TimerFormat::Long, "0 seconds", 1},
        {"long a day", S(86400 + 7200), TimerFormat::Long, "1 day", 3600},
        {"unknown is long", S(330), static_cast<TimerFormat>(42), "05:30", 1},
        {"full two hours", S(7200), TimerFormat::Full, "2h", 60},
        {"full a day", S(86400), TimerFormat::Full, "1d", 3600},
        {"full a day and hours", S(86400 + 3 * 3600), TimerFormat::Full, "1d 3h", 60},
        {"full minutes seconds", S(65), TimerFormat::Full, "1m 5s", 1},
        {"short hours", S(5 * 3600 + 20), TimerFormat::Short, "5 hours", 60},
        {"short seconds", S(9), TimerFormat::Short, "9s", 1},
        {"days hours minutes", S(86400 + 60), TimerFormat::DaysHoursMinutes, "1d 0h 1m", 60},
        {"standard hours", S(2 * 3600 + 300), TimerFormat::Standard, "2h 5m", 1},
        {"standard minutes", S(125), TimerFormat::Standard, "02:05", 1},
        {"seconds down", S(2.5), TimerFormat::Seconds, "2", 1},
        {"seconds up", S(3.5), TimerFormat::Seconds, "4", 1},
        {"seconds negative", S(-3), TimerFormat::Seconds, "0", 1},
    };
    // The trace adds the row's name to a failure, because the assertions alone would not tell
    // which row broke.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float period = -1;
        EXPECT_EQ(Text(c.span, c.format, &period), c.text);
        EXPECT_EQ(period, c.period);
    }
}

// The last digit picks the form unless the last two digits fall in the teens: 21 is treated like
// 1, but 11 and 111 are not. Zero and negative numbers take the last form. The two key families
// name their forms differently: 3 is "few" for seconds but "many" for hours, and 11 is "many" for
// seconds but "more" for hours.
TEST_F(CountdownTest, PluralKeysFollowTheNumber) {
    struct Case {
        int n;
        std::string seconds, hours;
    } cases[] = {{1, "timer_sec_one_key", "timer_hours_one_key"},   {21, "timer_sec_one_key", "timer_hours_one_key"},
                 {3, "timer_sec_few_key", "timer_hours_many_key"},  {24, "timer_sec_few_key", "timer_hours_many_key"},
                 {11, "timer_sec_many_key", "timer_hours_more_key"}, {12, "timer_sec_many_key", "timer_hours_more_key"},
                 {111, "timer_sec_many_key", "timer_hours_more_key"}, {0, "timer_sec_many_key", "timer_hours_more_key"},
                 {-1, "timer_sec_many_key", "timer_hours_more_key"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(TimerFormatter::GetSecondsKey(c.n), c.seconds);
        EXPECT_EQ(TimerFormatter::GetHoursKey(c.n), c.hours);
    }
    // With false the number is left out, so "{0} seconds" shrinks to the bare word.
    EXPECT_EQ(TimerFormatter::GetSecondsString(5, false), "seconds") << "the unit words alone";
}

class CountdownViewTest : public CountdownTest {
protected:
    // Puts the view and its text on one new object and connects them before the format is set. The
    // scene object owns both, so the returned reference is valid only while that object lives.
    TextTimerView& MakeTextView(TimerFormat format) {
        auto& object = Platform::GameObject::Create("Timer");
        auto& view = object.AddComponent<TextTimerView>();
        view._timerText = &object.AddComponent<Platform::Text>();
        view.SetFormat(format);
        return view;
    }
};

// The view, not the caller, writes the period into the timer: three hours in Short need a tick a
// minute, two days in Long one an hour. Once the flag is set, a 30 s start would call for
// one-second ticks, yet the old hourly period stays because the view no longer touches it.
TEST_F(CountdownViewTest, TextViewSetsTheTickPeriodItsTextNeeds) {
    TweenTimerController timer;
    auto& view = MakeTextView(TimerFormat::Short);
    view.Attach(&timer);
    timer.StartSeconds(3 * 3600 + 10);
    EXPECT_EQ(view._timerText->GetText(), "3 hours");
    EXPECT_EQ(timer.UpdatePeriod(), TimerFormatter::EveryMinute);
    view.SetFormat(TimerFormat::Long);
    timer.StartSeconds(2 * 86400);
    EXPECT_EQ(timer.UpdatePeriod(), TimerFormatter::EveryHour);
    view._doNotControlUpdatePeriod = true;
    timer.StartSeconds(30);
    EXPECT_EQ(timer.UpdatePeriod(), TimerFormatter::EveryHour) << "left to the controller";
}

// No frame runs between the culture change and the check, so the new text has to come from the
// change itself and not from the next tick, which for hours could be a minute away.
TEST_F(CountdownViewTest, ALanguageChangeRewritesARunningTimerAtOnce) {
    TweenTimerController timer;
    auto& view = MakeTextView(TimerFormat::Short);
    view.Attach(&timer);
    timer.StartSeconds(5 * 3600);
    EXPECT_EQ(view._timerText->GetText(), "5 hours");
    Wendax::Localization::LocalizationService::Instance().SetCurrentCulture("de-DE");
    EXPECT_EQ(view._timerText->GetText(), "5 Stunden");
}

// The owner frees its timers while the views still live (the energy's countdowns and the HUD):
// a language change then reaches no freed timer, and the views read as unbound.
TEST_F(CountdownViewTest, ATimerFreedWhileItsViewsLiveLeavesThemUnbound) {
    // Held by pointer so that the timer can be destroyed in the middle of the test, before the
    // views that are attached to it.
    auto timer = std::make_unique<TweenTimerController>();
    auto& text = MakeTextView(TimerFormat::Short);
    auto& image = Platform::GameObject::Create("Fill").AddComponent<ImageTimerView>();
    text.Attach(timer.get());
    image.Attach(timer.get());
    timer->StartSeconds(5 * 3600);
    ASSERT_EQ(text._timerText->GetText(), "5 hours");
    // Dispose comes before the memory is released, and both views must read as unattached
    // afterwards, since a kept pointer would dangle.
    timer->Dispose();
    timer.reset();
    EXPECT_EQ(text.Attached(), nullptr);
    EXPECT_EQ(image.Attached(), nullptr);
    Wendax::Localization::LocalizationService::Instance().SetCurrentCulture("de-DE");
    EXPECT_EQ(text._timerText->GetText(), "5 hours") << "nothing to show it again";
    // Two frames give any update still registered for the old timer a chance to run.
    RunFrames(2);
    TweenTimerController next;
    text.Attach(&next);
    next.StartSeconds(5 * 3600);
    EXPECT_EQ(text._timerText->GetText(), "5 Stunden") << "a view bound again follows its new timer";
}

// Covers several views on one timer: joining before the start, joining midway, and being shown and
// hidden with the countdown.
TEST_F(CountdownViewTest, ViewsFollowTheirTimerAndRefreshOnAttach) {
    TweenTimerController timer;
    auto& first = MakeTextView(TimerFormat::Long);
    auto& second = MakeTextView(TimerFormat::Long);
    auto& image = Platform::GameObject::Create("Fill").AddComponent<ImageTimerView>();
    image._image = &image.GetGameObject().AddComponent<Platform::Image>();
    image._isInverted = true;
    image._syncVisibility = true;
    // Hidden beforehand, so that being visible after the start can only come from the
    // synchronisation.
    image.SetIsVisible(false);
    first.Attach(&timer);
    image.Attach(&timer);
    timer.StartSeconds(100);
    EXPECT_TRUE(image.IsVisible()) << "shown when the timer starts";
    // Advance takes milliseconds: 50 of the 100 seconds pass, which leaves 50 on the text and a
    // half-filled image.
    Advance(50000);
    EXPECT_EQ(first._timerText->GetText(), "50 seconds") << "under a minute: the long seconds";
    EXPECT_NEAR(image._image->FillAmount(), 0.5f, 0.02f);
    second.Attach(&timer);
    EXPECT_EQ(second._timerText->GetText(), "50 seconds") << "attaching to a running timer refreshes";
    Advance(1000);
    EXPECT_EQ(first._timerText->GetText(), "49 seconds");
    EXPECT_EQ(second._timerText->GetText(), "49 seconds");
    // By now 51 s have passed, so another 60 s carries the timer beyond its 100 s end.
    Advance(60000);
    EXPECT_FALSE(image.IsVisible()) << "hidden when it ends";
}

TEST_F(CountdownViewTest, GameClockCountdownIgnoresAFastDeviceClock) {
    Wendax::TimeManager::Initialize();
    // The device clock jumps an hour ahead after the manager is initialised. If that hour entered
    // the count, a 90 s timer could not read "01:30" at its start.
    Platform::Clock::SetDeviceUtcTicks(Platform::Clock::UtcNowTicks() + TimeSpan::FromHours(1).Ticks());
    TweenTimerController timer;
    auto& view = MakeTextView(TimerFormat::Long);
    view.Attach(&timer);
    timer.StartSeconds(90, std::nullopt, false, false);
    EXPECT_EQ(view._timerText->GetText(), "01:30");
}

TEST_F(CountdownTest, RestartingPastItsEndEndsOnceAndAZeroSpanReadsZero) {
    TweenTimerController timer;
    int ended = 0;
    std::vector<float> fractions;
    // The subscriptions are declared after the counter and the list that their callbacks capture
    // by reference, so they are destroyed first.
    auto onEnded = timer.Ended().Subscribe([&] { ++ended; });
    auto onUpdated = timer.Updated().Subscribe([&](TimeSpan, float f) { fractions.push_back(f); });
    timer.StartSeconds(60);
    RunFrames(2);
    ASSERT_TRUE(timer.IsActive());
    // Drops the fractions of the first 60 s run, leaving just those sent after the restart.
    fractions.clear();
    // The new end already lies five seconds in the past. The timer must finish by itself and
    // report its end once, although three frames follow.
    timer.Start(Platform::DateTime::UtcNow().AddSeconds(-5));
    RunFrames(3);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(timer.IsActive());
    // Without this check the loop below would pass even if no update had arrived.
    ASSERT_FALSE(fractions.empty());
    for (float f : fractions) EXPECT_EQ(f, 0) << "a zero starting span gives progress 0";

    // Thirty seconds remain but the starting span is zero, so a plain ratio would divide by zero;
    // progress is defined as 0 here.
    timer.Start([] { return TimeSpan::FromSeconds(30); }, TimeSpan::Zero());
    EXPECT_EQ(timer.GetNormalizedTime(), 0);
    timer.Stop(true);
}

}  // namespace
