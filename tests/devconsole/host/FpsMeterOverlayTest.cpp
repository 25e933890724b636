// The frame-rate meter over a real console: its figures on unscaled and real time, the mean's
// delay, the press highlight, and its remembered place and visibility.
#include "devconsole/host/FpsMeterOverlay.h"

#include <gtest/gtest.h>

#include "devconsole/DevConsoleTestSupport.h"
#include "devconsole/host/ConsoleStateData.h"
#include "devconsole/host/HotKeyTrigger.h"
#include "platform/culture/CultureCatalog.h"
#include "platform/scene/GameObject.h"

namespace {

using namespace Vornis::DevConsole;
using ConsoleTests::RecordingConsole;

// Runs the meter in a simulated loop at 60 frames a second, so the rates it shows can be foretold
// exactly. The meter pointer is set during Init, so Peak and Mean may be called only after Start.
class FpsMeterOverlayTest : public ConsoleTests::ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        Platform::CultureCatalog::SetDefaultCulture(&Platform::CultureCatalog::InvariantCulture());
        Loop().SetTargetFrameRate(60);
    }
    void TearDown() override {
        // Closed while the loop still stands, as one of the tests leaves the console open.
        console.Close();
        ConsoleTest::TearDown();
    }
    FpsMeterOverlay& Start() {
        console.onInitialize = [this](IDevConsoleDesigner& designer) { meter = &FpsMeterOverlayExtensions::AddFpsMeterOverlay(designer); };
        DevConsoleConfig config;
        config.consoleTriggers.push_back(std::make_shared<HotKeyTrigger>(Platform::KeyCode::F12, KeyModifiers::Alt));
        console.Init(config);
        return *meter;
    }
    std::string Peak() const { return meter->_peakFpsView.Get()->GetText(); }
    std::string Mean() const { return meter->_meanFpsView.Get()->GetText(); }

    RecordingConsole console;
    FpsMeterOverlay* meter = nullptr;
};

TEST_F(FpsMeterOverlayTest, IntervalRateAndMeanWithItsTwoSecondDelay) {
    auto& fps = Start();
    ASSERT_TRUE(fps.Initialized());
    ASSERT_TRUE(fps.GetGameObject().ActiveInHierarchy());
    // A dash takes the place of the figure until there is a mean to show.
    EXPECT_EQ(Mean(), "-");
    Loop().RunFor(1000);
    EXPECT_EQ(Peak(), "60.0");
    Loop().RunFor(900);
    EXPECT_EQ(Mean(), "-") << "no mean for the first 2 s";
    // 1000 + 900 + 150 ms is 2050 ms, just past the two seconds.
    Loop().RunFor(150);
    EXPECT_EQ(Mean(), "60.0");
    // Up to the end of an interval, then one interval at 30 frames a second.
    for (int i = 0; i < 60 && fps.IntervalTime() > 0; ++i) Loop().RunFrame();
    // The slower frames must start on an interval's edge. An interval with both kinds of frames
    // would show a rate between 30 and 60.
    ASSERT_EQ(fps.IntervalTime(), 0);
    // IntervalTime is 0 at the start as well as at the end, so the test of i lets the first frame
    // run.
    for (int i = 0; i < 60 && (i == 0 || fps.IntervalTime() > 0); ++i) Loop().RunFrame(Platform::TimeSpan::FromMilliseconds(1000.0 / 30));
    EXPECT_EQ(Peak(), "30.0");
    // The single slow interval pulls the mean down by a quarter of the difference: 60 × 0.75 + 30
    // × 0.25 = 52.5.
    EXPECT_EQ(Mean(), "52.5");

    // The console freezes the game: unscaled and real time go on.
    Loop().SetTimeScale(0);
    Loop().RunFor(600);
    // The rate climbs back from 30.0, so intervals still complete while scaled time stands still.
    EXPECT_EQ(Peak(), "60.0");
}

TEST_F(FpsMeterOverlayTest, APressHighlightsTheBackgroundAndItFadesOverTheLastSecond) {
    auto& fps = Start();
    auto& background = *fps._background.Get();
    // The resting alpha is read before the press, as the fade is measured against it.
    const float normal = background.GetColor().a;
    Platform::PointerEventData press;
    fps.OnPointerDown(press);
    Loop().RunFor(60'000);
    EXPECT_FLOAT_EQ(background.GetColor().a, 0.7f) << "held for a minute";
    // The time runs from the release: two seconds at full highlight, then one of fading. At 2500
    // ms the alpha is halfway between 0.7 and normal, and 3100 ms lies past the end.
    fps.OnPointerUp(press);
    Loop().RunFor(2000);
    EXPECT_NEAR(background.GetColor().a, 0.7f, 1e-3f);
    Loop().RunFor(500);
    EXPECT_NEAR(background.GetColor().a, normal + (0.7f - normal) * 0.5f, 0.02f);
    Loop().RunFor(600);
    EXPECT_NEAR(background.GetColor().a, normal, 1e-4f);
}

TEST_F(FpsMeterOverlayTest, TheToolbarToggleStoresVisibilityAndADragStoresThePlace) {
    auto& fps = Start();
    console.Open();  // the toolbar is on the dashboard
    auto* toggle = fps.ToolbarToggle();
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->TopText(), "FPS");
    EXPECT_TRUE(toggle->Value());
    toggle->_button.Get()->Press();
    EXPECT_FALSE(fps.GetGameObject().ActiveSelf());
    EXPECT_FALSE(ConsoleStateData::GetBool(FpsMeterOverlay::OverlayVisibleKey, true));

    // The end of a drag is raised directly, without moving anything, so the place stored is the
    // current one.
    fps._movableObject.Get()->EndDrag().Raise(*fps._movableObject.Get());
    EXPECT_EQ(ConsoleStateData::GetVector2(FpsMeterOverlay::PositionKey), fps.Position());

    // The next start keeps it hidden, at the stored place.
    ConsoleStateData::SetVector2(FpsMeterOverlay::PositionKey, Platform::Vector2{12, 34});
    // A second console in the same process stands for the next start: it reads the same stored
    // entries. It gets another hot key, F11, since the first console is still there with F12.
    RecordingConsole next;
    FpsMeterOverlay* again = nullptr;
    next.onInitialize = [&](IDevConsoleDesigner& designer) { again = &FpsMeterOverlayExtensions::AddFpsMeterOverlay(designer); };
    DevConsoleConfig config;
    config.consoleTriggers.push_back(std::make_shared<HotKeyTrigger>(Platform::KeyCode::F11, KeyModifiers::Alt));
    next.Init(config);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->GetGameObject().ActiveSelf());
    EXPECT_FALSE(again->ToolbarToggle()->Value());
    EXPECT_EQ(again->Position(), (Platform::Vector2{12, 34}));
}

}  // namespace
