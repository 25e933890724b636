// Value texts with their formatters and counts, and the value switchers with their arrows.
#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Image.h"
#include "support/FrameLoopFixture.h"
#include "ui/kit/UITextValue.h"
#include "ui/kit/ValueSwitchers.h"

namespace {

using namespace Wendax::UI;

class ValueTextTest : public TestSupport::FrameLoopTest {
protected:
    static void Tick(double seconds) {
        Platform::Tweening::TweenEngine::Instance().Tick(0.0f, static_cast<float>(seconds));
    }
    template <class T>
    T& Make() {
        // Builds the value component and its text on one object. _text follows the latest call, so
        // a second Make in a test would redirect the checks.
        auto& object = Platform::GameObject::Create("Value");
        auto& value = object.AddComponent<T>();
        _text = &object.AddComponent<Platform::Text>();
        value.SetText(_text);
        return value;
    }
    Platform::Text* _text = nullptr;
};

TEST_F(ValueTextTest, PrefixShowsAtTheNextUpdateAndFormattersFollowTheirType) {
    auto& value = Make<UIIntTextValue>();
    value.SetPrefix("x");
    value.SetValue(5);
    EXPECT_EQ(_text->GetText(), "x5");
    value.SetPrefix("y");
    // Changing the prefix alone does not redraw; the text keeps "x5" until UpdateView or a new
    // value.
    EXPECT_EQ(_text->GetText(), "x5");
    value.UpdateView();
    EXPECT_EQ(_text->GetText(), "y5");
    value.SetPrefix("");
    value.SetValue(1550);
    value.SetFormatter(NumberFormatterType::AANotation);
    // 1550 is 1.55 thousand and shows one digit. Digits are cut and not rounded, as the later "1K"
    // shows, where rounding would give "2K".
    EXPECT_EQ(_text->GetText(), "1.5K");
    // A negative digit count is stored as 0, and the text is redrawn at once.
    value.SetFractionalDigits(-3);
    EXPECT_EQ(value.FractionalDigits(), 0);
    EXPECT_EQ(_text->GetText(), "1K");
    // A null formatter still switches the type to Custom, and the number is then shown plain.
    value.SetCustomFormatter(nullptr);
    EXPECT_EQ(value.Formatter(), NumberFormatterType::Custom);
    EXPECT_EQ(_text->GetText(), "1550");
    EXPECT_THROW(value.SetFormatter(static_cast<NumberFormatterType>(9)), Platform::NotImplementedException);
}

TEST_F(ValueTextTest, CountsFromTheShownNumberAndStopsOnAnImmediateValue) {
    auto& value = Make<UIIntTextValue>();
    value.SetValue(100, 0);
    EXPECT_EQ(_text->GetText(), "100");
    value.SetValue(200, 1.0f);
    Tick(0.1);
    // During a count Value gives the number on show, not the target of 200.
    const int shown = value.Value();
    EXPECT_GT(shown, 100);
    EXPECT_LT(shown, 200);
    value.SetValue(0, 1.0f);
    Tick(0.001);
    // After one millisecond the new count has hardly moved, so the value reveals where it started;
    // starting from the old target would put it near 200.
    EXPECT_NEAR(value.Value(), shown, 1) << "from the number shown, not from the old target";
    value.SetValue(7, 0);
    // As long as the whole cancelled count, so one that was still running would have overwritten
    // the 7 by now.
    Tick(1.0);
    EXPECT_EQ(value.Value(), 7) << "the count was cancelled";
    EXPECT_EQ(_text->GetText(), "7");
}

class ValueSwitcherTest : public ValueTextTest {
protected:
    // Each call builds a new switcher and points _next, _nextImage and _events at it, so the
    // checks concern the latest one. There is no previous arrow, which the null covers.
    IntValueSwitcher& MakeSwitcher(bool cycle) {
        auto& object = Platform::GameObject::Create("Switcher");
        auto& switcher = object.AddComponent<IntValueSwitcher>();
        switcher.SetCanvasGroup(&object.AddComponent<Platform::CanvasGroup>());
        switcher.SetCurrentValueView(&object.AddComponent<Platform::Text>());
        switcher.SetValuesList({10, 20, 30});
        switcher.SetCanCycleThrough(cycle);
        _next = &Platform::GameObject::Create("Next").AddComponent<UIStateChangerAlpha>();
        _nextImage = &_next->GetGameObject().AddComponent<Platform::Image>();
        _next->SetGraphic(_nextImage);
        switcher.SetStateChangers(nullptr, _next);
        _events = switcher.ValueChanged().Subscribe([this](const int& v, IntValueSwitcher&) { _raised.push_back(v); });
        return switcher;
    }
    UIStateChangerAlpha* _next = nullptr;
    Platform::Image* _nextImage = nullptr;
    std::vector<int> _raised;
    // Declared after _raised and so destroyed before it, since its handler writes there.
    Platform::Subscription _events;
};

TEST_F(ValueSwitcherTest, WrapsAroundOrStopsAtTheEnds) {
    auto& wrapping = MakeSwitcher(true);
    // Three values wrap: -7 leaves a remainder of -1, and adding 3 gives index 2, the value 30.
    wrapping.SetIndex(-7);
    EXPECT_EQ(wrapping.Index(), 2);
    EXPECT_EQ(wrapping.CurrentValueView()->GetText(), "30");
    wrapping.Next();
    EXPECT_EQ(wrapping.Index(), 0);
    wrapping.Previous();
    EXPECT_EQ(wrapping.Index(), 2);
    EXPECT_EQ(_raised, (std::vector<int>{30, 10, 30}));

    _raised.clear();
    auto& stopping = MakeSwitcher(false);
    // A new switcher stands at index -1, so even its first index counts as a change.
    stopping.SetIndex(2);
    EXPECT_EQ(_raised, (std::vector<int>{30})) << "the first assignment from -1 raises";
    EXPECT_FLOAT_EQ(_nextImage->GetColor().a, 0.3f) << "the next arrow is greyed out";
    stopping.Next();
    EXPECT_EQ(_raised.size(), 1u) << "no event at the last value";
    stopping.Previous();
    EXPECT_FLOAT_EQ(_nextImage->GetColor().a, 1.0f);
}

TEST_F(ValueSwitcherTest, SettingAValueRaisesTwiceOnAChangeOnceOnTheSameAndNeverForAStranger) {
    auto& switcher = MakeSwitcher(false);
    switcher.SetValue(20);
    // A change through SetValue raises the event twice, while the same value raises it once,
    // giving 3. A value missing from the list raises nothing and leaves 20 in place.
    EXPECT_EQ(_raised, (std::vector<int>{20, 20}));
    switcher.SetValue(20);
    EXPECT_EQ(_raised.size(), 3u);
    switcher.SetValue(99);
    EXPECT_EQ(_raised.size(), 3u);
    EXPECT_EQ(switcher.Value(), 20);
    switcher.SetValueFormatter([](int v) { return "#" + std::to_string(v); });
    switcher.Next();
    EXPECT_EQ(switcher.CurrentValueView()->GetText(), "#30");
}

TEST_F(ValueSwitcherTest, ArrowButtonsMoveItWhileEnabled) {
    auto& switcher = MakeSwitcher(true);
    auto& next = Platform::GameObject::Create("NextButton").AddComponent<WenButton>();
    switcher.SetButtons(nullptr, &next);
    // The button was assigned to a switcher that was already on. Switching it off and on lets it
    // enable with the button in place, which is when it starts to listen.
    switcher.GetGameObject().SetActive(false);
    switcher.GetGameObject().SetActive(true);
    next.Press();
    // One step on from the initial -1.
    EXPECT_EQ(switcher.Index(), 0);
    switcher.GetGameObject().SetActive(false);
    // While the switcher is off the press is not heard; otherwise the index would now be 1.
    next.Press();
    EXPECT_EQ(switcher.Index(), 0);
}

}  // namespace
