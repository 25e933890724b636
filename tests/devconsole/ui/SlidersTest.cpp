// The sliders: a value written by code is kept as given while the knob stays in bounds, and
// only what the platform slider reports on its own raises ValueChanged.
#include "devconsole/ui/Sliders.h"

#include <gtest/gtest.h>

#include <vector>

#include "devconsole/ui/ConsoleUiSupport.h"
#include "platform/culture/CultureCatalog.h"

namespace {

using namespace Vornis::DevConsole;
using namespace Vornis::DevConsole::UI;

// Builds int and float sliders in a fresh vertical layout for each test and checks both ways a
// value can travel. Code writes through the slider, which passes the value on to the knob and the
// label; a drag starts at the platform control inside the slider's view and comes back as
// ValueChanged. The handlers are subscribed before the actions they watch, so a list left empty
// proves that a write raised nothing.
class SlidersTest : public ConsoleUiTests::ConsoleUiTest {
protected:
    void SetUp() override {
        ConsoleUiTest::SetUp();
        layout = &ConsoleVertictalLayout::Create();
    }
    ConsoleVertictalLayout* layout = nullptr;
};

TEST_F(SlidersTest, AValueOutsideTheBoundsIsKeptAndShownWhileTheKnobStaysAtTheBound) {
    auto& slider = AddIntSlider(layout);
    std::vector<int> raised;
    slider.ValueChanged().SubscribeForever([&](IntSlider& s) { raised.push_back(s.Value()); });
    slider.SetMinValue(0).SetMaxValue(100).SetValue(50);
    EXPECT_FLOAT_EQ(slider.View().Slider().NormalizedValue(), 0.5f);
    EXPECT_EQ(slider.View().Text().GetText(), "50");
    slider.Value(150);
    EXPECT_EQ(slider.Value(), 150);
    EXPECT_FLOAT_EQ(slider.View().Slider().Value(), 100);
    EXPECT_EQ(slider.View().Text().GetText(), "150");
    EXPECT_TRUE(raised.empty()) << "code raises nothing";

    slider.SetValue(40);
    // 40 lies below the new minimum, so the platform control moves its own value to 60. That move
    // comes back like a drag, with one event and a new label, so a call that only narrows the
    // bounds can still raise ValueChanged.
    slider.SetMinValue(60);
    EXPECT_EQ(raised, (std::vector<int>{60})) << "the slider moving into the new range is reported as the user's";
    EXPECT_EQ(slider.View().Text().GetText(), "60");
}

TEST_F(SlidersTest, AnIntegerSlidersDragRaisesWholeValuesOnly) {
    auto& slider = AddIntSliderProperty(layout, "Count").SetMinValue(-10).SetMaxValue(10);
    std::vector<int> raised;
    slider.ValueChanged().SubscribeForever([&](IntSlider& s) { raised.push_back(s.Value()); });
    auto& control = slider.View().Slider();
    EXPECT_TRUE(control.WholeNumbers());
    // Drag takes a position along the track from 0 to 1. Over -10..10, 0.26 gives -10 + 0.26 * 20
    // = -4.8, rounded to -5; 0.5 gives 0; 0.77 gives 5.4, rounded to 5.
    for (float at : {0.26f, 0.5f, 0.77f}) control.Drag(at);
    EXPECT_EQ(raised, (std::vector<int>{-5, 0, 5}));
    EXPECT_EQ(slider.View().Text().GetText(), "5");

    // Without whole numbers (a float slider's template), the conversion truncates toward zero.
    auto& floats = AddFloatSlider(layout).SetMinValue(-1).SetMaxValue(1);
    float seen = 0;
    floats.ValueChanged().SubscribeForever([&](FloatSlider& s) { seen = s.Value(); });
    // A quarter of the way from -1 to 1 is -1 + 0.25 * 2 = -0.5, and the fraction reaches the
    // handler.
    floats.View().Slider().Drag(0.25f);
    EXPECT_FLOAT_EQ(seen, -0.5f);
}

TEST_F(SlidersTest, TheLabelFollowsTheCultureAndItsWidthIsReservedAtTheRight) {
    Platform::CultureCatalog::SetDefaultCulture(&Platform::CultureCatalog::GetCulture("de-DE"));
    auto& slider = AddFloatSlider(layout).SetMaxValue(1).SetValue(0.5f);
    EXPECT_EQ(slider.View().Text().GetText(), "0,5");
    Platform::CultureCatalog::SetDefaultCulture(&Platform::CultureCatalog::GetCulture("en-US"));
    // The same value is written again because the check is on a label formatted after the culture
    // changed; it does not show that an untouched label would follow.
    slider.SetValue(0.5f);
    EXPECT_EQ(slider.View().Text().GetText(), "0.5");

    auto& view = slider.View();
    auto* sliderRect = view.Slider().GetComponent<Platform::RectTransform>();
    slider.SetValueViewVisible(false);
    EXPECT_FALSE(view.Text().GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(sliderRect->OffsetMax().x, 0) << "the slider reaches the right edge";
    slider.SetValueViewVisible(true).SetValueViewWidth(60);
    EXPECT_TRUE(view.Text().GetGameObject().ActiveSelf());
    // The offset counts from the right edge, so -60 ends the slider 60 units before it, the same
    // width the label takes.
    EXPECT_FLOAT_EQ(sliderRect->OffsetMax().x, -60);
    EXPECT_FLOAT_EQ(view.Text().GetComponent<Platform::RectTransform>()->GetRect().width, 60);
}

}  // namespace
