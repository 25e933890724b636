// The two-layer bar through its cycles, forward and backward, the numbered caption, and the
// simple bar's clamping, on the virtual frame clock.
#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/kit/KitTestSupport.h"
#include "ui/kit/ProgressBars.h"

namespace {

using Platform::GameObject;
using namespace Wendax::UI;

/// Counts the cycles a bar passes.
class CountingBar : public ProgressBar {
public:
    int cycles = 0;

protected:
    // Called between two passes, so a change that stays within one unit leaves the count at zero.
    void OnCyclePassed() override { ++cycles; }
};

class ProgressBarTest : public KitTests::KitTest {
protected:
    template <class Bar>
    Bar& Make() {
        // Every call builds a new object and points _bottom and _top at its layers, so the fill
        // assertions read the bar made last.
        auto& object = GameObject::Create("Bar");
        auto& bar = object.AddComponent<Bar>();
        _bottom = &object.CreateChild("Bottom").AddComponent<Platform::Image>();
        _top = &object.CreateChild("Top").AddComponent<Platform::Image>();
        bar.SetParts(nullptr, _bottom, _top);
        return bar;
    }
    /// Frames of 10 ms for `seconds`.
    void Play(double seconds) {
        // The small slack absorbs the rounding error of adding 0.01 repeatedly. Without it a sum
        // landing just under `seconds` would play one frame too many.
        for (double t = 0; t < seconds - 1e-9; t += 0.01) Advance(10);
    }

    Platform::Image *_bottom = nullptr, *_top = nullptr;
};

TEST_F(ProgressBarTest, AForwardChangeBeyondOneFillsPausesAndFillsAgain) {
    auto& bar = Make<CountingBar>();
    bar.Set(0.3f);
    std::vector<float> completed;
    auto onCompleted = bar.TopFillCompleted().Subscribe([&](float fill) { completed.push_back(fill); });
    // From 0.3 to 1.5 takes two passes: 0.3 to 1, then, after both layers have emptied, 0 to 0.5.
    bar.SetValue(1.5f);
    EXPECT_EQ(_bottom->FillAmount(), 1) << "the back layer snaps to the first target";
    Play(0.35);
    EXPECT_FLOAT_EQ(_top->FillAmount(), 0.3f) << "the front layer waits its pause";
    Play(1.1);
    EXPECT_EQ(completed, std::vector<float>{1});
    // Completion of a pass and the cycle count are separate moments: at 1.45 s the first pass has
    // reported its fill, but the cycle is counted later, by 2.15 s.
    EXPECT_EQ(bar.cycles, 0);
    Play(0.7);
    EXPECT_EQ(_top->FillAmount(), 0) << "both layers empty through the 0.8 s between passes";
    EXPECT_EQ(bar.cycles, 1);
    Play(1.2);
    EXPECT_FLOAT_EQ(_top->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(_bottom->FillAmount(), 0.5f);
    EXPECT_FALSE(bar.IsFilling());
    EXPECT_EQ(bar.cycles, 1);
}

TEST_F(ProgressBarTest, ChangesOfWholeUnitsStillPassTheirCycles) {
    // In the first and third cases the fill looks the same before and after, so comparing the
    // shown fractions alone would miss the change. A negative value wraps: -0.3 ends at 0.7. Going
    // from 0 to 2 fills twice but passes one cycle, because the last pass stops at full instead of
    // emptying.
    struct Case {
        float from, to, ends;
        int cycles;
    } cases[] = {{0.5f, 1.5f, 0.5f, 1}, {0.2f, -0.3f, 0.7f, 1}, {0.5f, -0.5f, 0.5f, 1}, {0, 2, 1, 1}, {0.25f, 0.75f, 0.75f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        // A new bar for every case, so its cycle count starts at zero.
        auto& bar = Make<CountingBar>();
        bar.Set(c.from);
        bar.SetValue(c.to);
        Play(5);
        EXPECT_FALSE(bar.IsFilling());
        EXPECT_NEAR(_top->FillAmount(), c.ends, 1e-5);
        EXPECT_NEAR(_bottom->FillAmount(), c.ends, 1e-5);
        EXPECT_EQ(bar.cycles, c.cycles);
    }
}

TEST_F(ProgressBarTest, ABackwardChangeShowsBothLayersFullBetweenPasses) {
    auto& bar = Make<CountingBar>();
    bar.Set(0.2f);
    // Backward, the layers swap roles: the front drops at once and the back drains after it. Both
    // then show full, so that the second pass can drain from 1 down to 0.7.
    bar.SetValue(-0.3f);
    EXPECT_EQ(_top->FillAmount(), 0) << "backward, the front layer snaps";
    Play(1.35);
    EXPECT_NEAR(_bottom->FillAmount(), 0, 1e-3) << "the back layer empties";
    Play(0.2);
    EXPECT_EQ(_top->FillAmount(), 1);
    EXPECT_EQ(_bottom->FillAmount(), 1);
}

// Paused game time (a time scale of 0) holds only the pause between passes.
TEST_F(ProgressBarTest, FillAndBlinkRunOnUnscaledTimeAndThePauseBetweenPassesOnGameTime) {
    auto& bar = Make<CountingBar>();
    // Any colour but white would do; it makes the white blink and the fade back to the layer's own
    // colour tell apart.
    _bottom->SetColor(Platform::Color::red);
    bar.Set(0.3f);
    std::vector<float> completed;
    auto onCompleted = bar.TopFillCompleted().Subscribe([&](float fill) { completed.push_back(fill); });
    bar.SetValue(1.5f);
    EXPECT_EQ(_bottom->GetColor(), Platform::Color::white) << "the blink";
    Platform::FrameLoop::Instance().SetTimeScale(0.0f);
    Play(1.5);
    EXPECT_EQ(completed, std::vector<float>{1}) << "the first pass filled on unscaled time";
    EXPECT_EQ(_bottom->GetColor(), Platform::Color::red) << "the blink faded on unscaled time";
    // Well beyond the 0.8 s pause, so a pause on unscaled time would have ended here and counted
    // the cycle.
    Play(2);
    EXPECT_EQ(bar.cycles, 0) << "the pause waits for game time";
    EXPECT_EQ(_top->FillAmount(), 0) << "both layers empty between the passes";
    // Game time must run again for the pause to end and the second pass to fill.
    Platform::FrameLoop::Instance().SetTimeScale(1.0f);
    Play(2);
    EXPECT_EQ(bar.cycles, 1);
    EXPECT_FLOAT_EQ(_top->FillAmount(), 0.5f);
}

TEST_F(ProgressBarTest, SameValueAndSetStopTheAnimation) {
    auto& bar = Make<ProgressBar>();
    int changes = 0;
    auto onChanged = bar.OnValueChanged().Subscribe([&](float) { ++changes; });
    bar.SetValue(0.6f);
    EXPECT_EQ(changes, 1) << "the first value after creation fills forward";
    bar.SetValue(0.6f);
    EXPECT_EQ(changes, 1);
    // Leaves the fill under way, so that the next call has an animation to stop.
    Play(0.6);
    // Set jumps without raising the change event, and a value above one shows a full bar, not its
    // fraction 0.7.
    bar.Set(1.7f);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(bar.IsFilling());
    EXPECT_EQ(_top->FillAmount(), 1);
    EXPECT_EQ(_bottom->FillAmount(), 1);
}

TEST_F(ProgressBarTest, NumberedBarCaptionsEachCycle) {
    auto& bar = Make<ProgressBarNumbered>();
    auto& text = bar.GetGameObject().AddComponent<Platform::Text>();
    bar.SetText(&text);
    bar.Set(5, 10);
    EXPECT_EQ(text.GetText(), "5/10");
    bar.SetNumberedValue(15);
    Play(5);
    EXPECT_EQ(text.GetText(), "5/10") << "a whole unit more passes one cycle";
    EXPECT_NEAR(_top->FillAmount(), 0.5f, 1e-5);

    // The maximum of 10 stays from the earlier call, so 35 means 3.5 units: three passes to full
    // and one to a half.
    bar.Set(0);
    bar.SetNumberedValue(35);
    std::vector<std::string> captions;
    // The caption is read inside the event, so it must already match the fill when a pass reports
    // its end.
    auto onCompleted = bar.TopFillCompleted().Subscribe([&](float) { captions.push_back(text.GetText()); });
    Play(10);
    EXPECT_EQ(captions, (std::vector<std::string>{"10/10", "10/10", "10/10", "5/10"}));
    // The numbered bar ignores a plain fraction and keeps the half left from 3.5.
    bar.SetValue(0.1f);
    EXPECT_NEAR(bar.Value(), 0.5f, 1e-5) << "a fraction is not its value";
}

TEST_F(ProgressBarTest, SimpleBarClampsItsPercent) {
    auto& object = GameObject::Create("Simple");
    auto& bar = object.AddComponent<SimpleProgressBar>();
    auto& fill = object.AddComponent<Platform::Image>();
    auto& text = object.CreateChild("Percent").AddComponent<Platform::Text>();
    bar.SetParts(nullptr, &fill, &text);
    // The percent is cut, not rounded: 0.456 reads 45%. Values outside 0 to 1 are clamped first,
    // so -0.5 reads 0% and 1.5 reads 100%.
    for (auto [value, shown] : {std::pair{-0.5f, "0%"}, {0.456f, "45%"}, {1.5f, "100%"}}) {
        bar.SetValue(value);
        EXPECT_EQ(text.GetText(), shown);
    }
    EXPECT_EQ(fill.FillAmount(), 1);
    EXPECT_EQ(bar.alpha(), 1) << "no group";
}

}  // namespace
