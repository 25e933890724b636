// The log page over a real console: the drain of the captured log, the rows' texts, the
// filters, clearing, autoscroll, and the overlay's counters.
#include "devconsole/host/EngineLogConsolePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devconsole/DevConsoleTestSupport.h"
#include "devconsole/host/ConsoleStateData.h"
#include "devconsole/host/ConsoleUtils.h"
#include "devconsole/host/EngineLogUtils.h"
#include "devconsole/host/HotKeyTrigger.h"
#include "platform/core/Console.h"
#include "platform/culture/CultureCatalog.h"
#include "platform/scene/GameObject.h"

namespace {

using namespace Vornis::DevConsole;
using namespace Vornis::DevConsole::EngineLog;
using ConsoleTests::RecordingConsole;

// Owns the record cache and the console that the page is built in. The page pointer is null until
// Start has run, so a test calls Start before ShownRows or anything else that reads the page.
class EngineLogConsolePageTest : public ConsoleTests::ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        cache = std::make_shared<LogRecordsCache>();
        cache->TrySetAsCurrent();
        cache->IncReference();  // the module's reference, from the first start-up step
        // This only silences the output: logged records still reach the cache, which the tests
        // rely on.
        Platform::Console::SetPrinting(false);
    }
    void TearDown() override {
        // The count may already be down to zero here, and a reference is given back only while one
        // is left.
        if (cache->ReferenceCount() > 0) cache->DecReference();
        ConsoleTest::TearDown();
    }
    /// A console whose only page is the log page, initialised (the module's reference given back).
    EngineLogConsolePage& Start() {
        console.onInitialize = [this](IDevConsoleDesigner& designer) {
            // Errors are switched on explicitly, so each test begins with them shown; warnings and
            // info keep the page's own setting. The lambda runs inside Init, which is what fills
            // the page pointer.
            page = &EngineLogConsolePageExtensions::AddEngineLogPage(designer).SetShowErrors(true);
        };
        DevConsoleConfig config;
        config.consoleTriggers.push_back(std::make_shared<HotKeyTrigger>(Platform::KeyCode::F12, KeyModifiers::Alt));
        console.Init(config);
        // This has to follow Init: the page must be attached to the cache before the module lets
        // go, or the records logged earlier would have no holder.
        cache->DecReference();
        return *page;
    }
    /// The dashboard shown, so its toggles and buttons take presses.
    void Open() { console.Open(); }
    // Filtered rows stay in Rows() with their object inactive, so the active flag tells what the
    // user sees.
    std::vector<LogRecordView*> ShownRows() const {
        std::vector<LogRecordView*> shown;
        for (auto* row : page->Rows())
            if (row->GetGameObject().ActiveSelf()) shown.push_back(row);
        return shown;
    }

    std::shared_ptr<LogRecordsCache> cache;
    RecordingConsole console;
    EngineLogConsolePage* page = nullptr;
};

TEST(EngineLogUtils, FormatsRowsTruncatesAndSkipsTheLogCallFrames) {
    // The rows contain a formatted time, so a fixed culture keeps the expected texts the same on
    // every machine.
    Platform::CultureCatalog::SetDefaultCulture(&Platform::CultureCatalog::InvariantCulture());
    // The trace starts with the log call's own frame and an empty line. Both are skipped, and only
    // the next frame, Foo.Bar(), gets into the row.
    LogRecord error{Platform::LogType::Error, Platform::DateTime(2026, 3, 1, 13, 5, 9), "boom",
                    "Platform::Console::LogError(std::string)\n\nFoo.Bar()\nBaz.Qux()\n"};
    EXPECT_EQ(EngineLogUtils::FormatRecord(error), "<color=red>[13:05:09] boom\n</color><color=#999999>Foo.Bar()</color>");
    // The message's own line break is not doubled: the row has one break between message and
    // trace.
    LogRecord info{Platform::LogType::Log, Platform::DateTime(2026, 3, 1, 13, 5, 9), "line\n", "Platform::Console::Log()"};
    EXPECT_EQ(EngineLogUtils::FormatRecord(info), "[13:05:09] line\n<color=#999999></color>") << "no colour; a trace of log calls only is empty";

    // 15,000 is the longest text left whole. One more character and the text is cut to 14,989 plus
    // the 11 of "<truncated>", which is 15,000 again.
    struct Case {
        const char* name;
        std::size_t length, shown;
        bool cut;
    } cases[] = {{"15,000 characters", 15000, 15000, false}, {"15,001 characters", 15001, 14989, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto text = EngineLogUtils::TruncateMessageIfRequired(std::string(c.length, 'x'));
        EXPECT_EQ(text.find_first_not_of('x'), c.cut ? c.shown : std::string::npos);
        EXPECT_EQ(text.size(), c.cut ? 15000u : c.length);
        if (c.cut) EXPECT_TRUE(text.ends_with("<truncated>"));
    }
    // Characters, not bytes: 14,000 two-byte letters stay whole.
    std::string wide;
    // This makes 28,000 bytes, well over the limit if bytes were counted.
    for (int i = 0; i < 14000; ++i) wide += "\xc3\xa9";
    EXPECT_EQ(EngineLogUtils::TruncateMessageIfRequired(wide), wide);

    const std::pair<Platform::LogType, const char*> names[] = {
        {Platform::LogType::Error, "Error"}, {Platform::LogType::Assert, "Assert"}, {Platform::LogType::Warning, "Warning"},
        {Platform::LogType::Log, "Info"},    {Platform::LogType::Exception, "Exception"}};
    for (const auto& [type, name] : names) EXPECT_EQ(EngineLogUtils::GetRecordTypeName(type), name);
    EXPECT_EQ(EngineLogUtils::GetRichTextColorTag(Platform::LogType::Exception), "<color=red>");
    EXPECT_EQ(EngineLogUtils::GetRichTextColorTag(Platform::LogType::Warning), "<color=yellow>");
}

TEST_F(EngineLogConsolePageTest, RecordsLoggedBeforeTheDrainAllAppear256AFrame) {
    // These are logged before the page exists, so they can reach it only through the cache.
    for (int i = 0; i < 300; ++i) Platform::Console::LogError("early " + std::to_string(i));
    auto& log = Start();
    EXPECT_EQ(cache->Count(), 300u) << "nothing is lost while the page is not yet draining";
    RunFrames(1);
    EXPECT_EQ(log.Rows().size(), 256u);
    // One frame takes 256 of the 300 records, which leaves 44 for the next.
    EXPECT_EQ(cache->Count(), 44u);
    RunFrames(1);
    EXPECT_EQ(cache->Count(), 0u);
    auto rows = log.Rows();
    ASSERT_EQ(rows.size(), 256u) << "the oldest rows are reused";
    // The second frame's 44 records take over the rows of "early 0" to "early 43", so the oldest
    // row left is "early 44".
    EXPECT_EQ(rows.front()->Record().Message, "early 44");
    EXPECT_EQ(rows.back()->Record().Message, "early 299");
    EXPECT_EQ(log.ErrorsCount(), 300) << "counts go on past the rows";
    EXPECT_EQ(log._errorsToggle.Get()->BottomText(), "300");
    EXPECT_EQ(rows.back()->_icon.Get()->GetSprite(), InternalResources::Instance()._errorIcon);
}

TEST_F(EngineLogConsolePageTest, ErrorsOnlyByDefaultAndAToggleRefreshesTheRowsThere) {
    auto& log = Start();
    Open();
    Platform::Console::LogError("e");
    Platform::Console::LogWarning("w");
    Platform::Console::Log("i");
    RunFrames(1);
    // All three records get a row whatever the filter says. That lets a toggle bring back earlier
    // records without logging them again.
    ASSERT_EQ(log.Rows().size(), 3u);
    ASSERT_EQ(ShownRows().size(), 1u);
    EXPECT_EQ(ShownRows()[0]->Record().Message, "e");
    EXPECT_EQ(log.RecordsFilter(), EngineLogConsolePage::ErrorRecordMask);

    // Rows are in log order, so index 1 is the warning. The pointer is kept across the toggle to
    // show that the same row is laid out once it appears.
    auto* warning = log.Rows()[1];
    EXPECT_FALSE(warning->WidthFitted()) << "a hidden row is not laid out";
    log._warningsToggle.Get()->_button.Get()->Press();
    EXPECT_TRUE(log.ShowWarnings());
    EXPECT_EQ(ShownRows().size(), 2u);
    EXPECT_TRUE(warning->WidthFitted());
    // A fitted row is as wide as its text wants to be plus the text's left offset.
    EXPECT_FLOAT_EQ(warning->GetComponent<Platform::RectTransform>()->GetRect().width,
                    warning->Text().PreferredWidth() + warning->Text().GetComponent<Platform::RectTransform>()->OffsetMin().x);
    log._errorsToggle.Get()->_button.Get()->Press();
    EXPECT_FALSE(log.ShowErrors());
    ASSERT_EQ(ShownRows().size(), 1u);
    EXPECT_EQ(ShownRows()[0]->Record().Message, "w");
    // Info was never shown, yet its counter stands at 1: counting does not depend on the filter.
    EXPECT_EQ(log._infoToggle.Get()->BottomText(), "1");

    // Clear is a push button: it empties everything and turns itself off.
    auto& clear = *log._clearToggle.Get();
    clear._button.Get()->Press();
    EXPECT_FALSE(clear.Value());
    // Running a frame before looking also shows that no cleared record comes back with the next
    // drain.
    RunFrames(1);
    EXPECT_TRUE(log.Rows().empty());
    EXPECT_EQ(log.WarningsCount(), 0);
    for (auto* toggle : {log._errorsToggle.Get(), log._warningsToggle.Get(), log._infoToggle.Get()}) EXPECT_EQ(toggle->BottomText(), "0");
}

// Rows reused by later records take each record's width, whether it differs from the last one's
// or not; a frame of several kinds of records leaves every counter at its frame's count.
TEST_F(EngineLogConsolePageTest, ReusedRowsFitEachRecordAndAFramesCountersShowWhereItEnds) {
    auto& log = Start();
    // Filling every row first means that all later records must reuse one. The digits 0 to 9 give
    // the rows different texts to start from.
    for (int i = 0; i < EngineLogConsolePage::Capacity; ++i)
        Platform::Console::LogError("first " + std::to_string(i % 10));
    RunFrames(1);
    const auto fitted = [](LogRecordView& row) {
        return row.Text().PreferredWidth() + row.Text().GetComponent<Platform::RectTransform>()->OffsetMin().x;
    };
    struct Case {
        const char* name;
        std::string message;
    };
    // The first case repeats a text that every tenth row already holds, so there the width must
    // stay right without any change of text. The others make rows grow, shrink and then swap one
    // short text for another.
    for (const auto& c : std::vector<Case>{{"the same width", "first 7"},
                                           {"wider", "a much longer record than any before it"},
                                           {"narrower", "x"},
                                           {"another short one", "y"}}) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < EngineLogConsolePage::Capacity; ++i) Platform::Console::LogError(c.message);
        RunFrames(1);
        for (auto* row : log.Rows()) {
            ASSERT_EQ(row->Record().Message, c.message);
            ASSERT_EQ(row->GetComponent<Platform::RectTransform>()->GetRect().width, fitted(*row));
        }
    }

    auto& errors = log.Overlay()->ErrorsCounter();
    auto& warnings = log.Overlay()->WarningsCounter();
    // The kinds alternate and the frame ends on an info record, so the error and warning counters
    // must be brought up to date although the last record is neither.
    for (int i = 0; i < 3; ++i) {
        Platform::Console::LogWarning("w");
        Platform::Console::LogError("e");
        Platform::Console::Log("i");
    }
    RunFrames(1);
    // The first fill and the four cases each logged Capacity errors, and the mixed frame added 3.
    const int errorsCount = 5 * EngineLogConsolePage::Capacity + 3;
    EXPECT_EQ(log.ErrorsCount(), errorsCount);
    EXPECT_EQ(log._errorsToggle.Get()->BottomText(), std::to_string(errorsCount));
    EXPECT_EQ(errors._counterText.Get()->GetText(), std::to_string(errorsCount));
    EXPECT_EQ(log._warningsToggle.Get()->BottomText(), "3");
    EXPECT_EQ(warnings._counterText.Get()->GetText(), "3");
    EXPECT_TRUE(warnings.IsShowing());
    EXPECT_EQ(log._infoToggle.Get()->BottomText(), "3");
}

TEST_F(EngineLogConsolePageTest, ClickingARowShowsItsDetailsAndTheCopyIsWhole) {
    auto& log = Start();
    Open();
    // One character over the limit is enough to have the shown message cut while the copied one
    // must not be.
    const std::string longMessage(15001, 'm');
    Platform::Console::LogException(longMessage, "Foo.Bar()");
    RunFrames(1);
    auto& details = *log._detailsView.Get();
    EXPECT_FALSE(details.GetGameObject().ActiveSelf());
    Platform::PointerEventData click;
    log.Rows()[0]->OnPointerClick(click);
    EXPECT_TRUE(details.GetGameObject().ActiveSelf());
    EXPECT_EQ(details._typeText.Get()->GetText(), "<color=red>Exception</color>");
    EXPECT_EQ(details._messageText.Get()->GetText().size(), 15000u);
    details._copyButton.Get()->Press();
    const auto copied = ConsoleUtils::Clipboard();
    // The record gets its time when it is logged, so only the text up to the time is compared, and
    // the rest is searched for further on. The copied type has no colour tag, unlike the one in
    // the view.
    EXPECT_TRUE(copied.starts_with("Type: Exception\nTime: ")) << copied.substr(0, 40);
    EXPECT_NE(copied.find("\n\nMessage:\n" + longMessage + "\n\nStack Trace:\nFoo.Bar()\n"), std::string::npos);
    details._closeButton.Get()->Press();
    EXPECT_FALSE(details.GetGameObject().ActiveSelf());
}

TEST_F(EngineLogConsolePageTest, AutoscrollStopsOnTouchComesBackAtTheBottomAndTheButtonKeepsItOff) {
    auto& log = Start();
    Open();
    using Mode = EngineLogConsolePage::AutoscrollMode;
    auto& scroll = *log._scrollRect.Get();
    EXPECT_EQ(log.Autoscroll(), Mode::Enabled);
    Platform::PointerEventData touch;
    // The touch alone pauses autoscroll, before any dragging has moved the content.
    scroll.OnInitializePotentialDrag(touch);
    EXPECT_EQ(log.Autoscroll(), Mode::DisabledByScroll);
    scroll.SetHorizontalNormalizedPosition(0);
    // Vertical position 0 is the bottom of the log, the place where a pause caused by scrolling
    // ends.
    scroll.SetVerticalNormalizedPosition(0);
    scroll.OnValueChanged().Raise(Platform::Vector2{});
    EXPECT_EQ(log.Autoscroll(), Mode::Enabled) << "back at the bottom";

    log._autoscrollToggle.Get()->_button.Get()->Press();
    EXPECT_EQ(log.Autoscroll(), Mode::DisabledByButton);
    // The view is still at the bottom, which ended the pause above. Here it must change nothing,
    // since only DisabledByScroll is undone by position.
    scroll.OnValueChanged().Raise(Platform::Vector2{});
    EXPECT_EQ(log.Autoscroll(), Mode::DisabledByButton) << "never left by scrolling";
    // Setting the mode from code must carry the toggle along, or the button would show the wrong
    // state.
    log.SetAutoscroll(Mode::Enabled);
    EXPECT_TRUE(log._autoscrollToggle.Get()->Value());
}

TEST_F(EngineLogConsolePageTest, TheCountersHoldASecondOfRealTimeThenSlideAndTheMarkerStays) {
    auto& log = Start();
    ASSERT_NE(log.Overlay(), nullptr);
    auto& counter = log.Overlay()->ErrorsCounter();
    auto* content = counter._content.Get();
    // The expanded place is noted before anything is shown and serves as the reference for both
    // the hold and the slide.
    const auto expanded = counter.ExpandedPosition();
    EXPECT_FALSE(content->GetGameObject().ActiveSelf());
    Platform::Console::LogError("boom");
    RunFrames(1);
    EXPECT_TRUE(content->GetGameObject().ActiveSelf());
    EXPECT_EQ(counter._counterText.Get()->GetText(), "1");
    Advance(900);
    EXPECT_EQ(content->AnchoredPosition(), expanded) << "held for a second";
    // 900 + 200 ms takes the counter past its second of holding, and the next 100 ms give it time
    // to move.
    Advance(200);
    Advance(100);
    EXPECT_LT(content->AnchoredPosition().x, expanded.x) << "sliding out";
    // A step of 0.05 s gives 1 - 2^-1 = 0.5.
    EXPECT_NEAR(OverlayCounter::SlideFactor(0.05f), 1 - std::exp2(-1.0f), 1e-6f);
    // The bound of 120 frames turns a slide that never ends into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 120 && counter.IsShowing(); ++i) RunFrames(1);
    EXPECT_FALSE(counter.IsShowing());
    EXPECT_FALSE(content->GetGameObject().ActiveSelf());
    EXPECT_TRUE(counter._indicator.Get()->GetGameObject().ActiveSelf()) << "the marker stays";

    // Hidden, the overlay starts no show; the page still counts.
    log.SetOverlayVisible(false, true);
    // The default passed is true, so false can only come from the stored entry.
    EXPECT_FALSE(ConsoleStateData::GetBool(EngineLogConsolePage::OverlayVisibleKey, true));
    Platform::Console::LogError("again");
    RunFrames(1);
    EXPECT_FALSE(counter.IsShowing());
    EXPECT_EQ(log.ErrorsCount(), 2);
    // The hidden counter keeps its old text "1" while the page has already counted 2.
    EXPECT_EQ(counter._counterText.Get()->GetText(), "1");
}

}  // namespace
