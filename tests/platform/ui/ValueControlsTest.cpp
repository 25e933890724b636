// The value controls: the slider's bounds and whole numbers, the scrollbar's clamp, and the
// dropdown's shared option list, copied list and reported pick.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace Platform;

class ValueControlsTest : public TestSupport::FrameLoopTest {};

TEST_F(ValueControlsTest, ASliderKeepsItsValueInBoundsAndWholeAndReportsEachChange) {
    auto& slider = GameObject::Create("Slider").AddComponent<Slider>();
    // Declared before the subscription, whose callback holds it by reference, so it is destroyed
    // after it.
    std::vector<float> reported;
    auto listening = slider.OnValueChanged().Subscribe([&](float v) { reported.push_back(v); });
    // Raising the maximum leaves the value where it is and reports nothing. The 150 is then cut to
    // 100, and listeners get the stored 100, not the number asked for.
    slider.SetMaxValue(100);
    slider.SetValue(150);
    EXPECT_FLOAT_EQ(slider.Value(), 100);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 1);
    slider.SetWholeNumbers(true);
    slider.SetValue(49.6f);
    EXPECT_FLOAT_EQ(slider.Value(), 50);
    // The value is 50 at this point, so a minimum of 60 lifts it.
    slider.SetMinValue(60);
    EXPECT_EQ(reported, (std::vector<float>{100, 50, 60})) << "a bound that moves the value reports it";
    // The 70 must not show up in the log. Drag takes a position from 0 to 1 along the range, so 1
    // lands on the maximum, and the fourth entry is that 100.
    slider.SetValueWithoutNotify(70);
    slider.Drag(1.0f);
    EXPECT_EQ(reported.back(), 100);
    EXPECT_EQ(reported.size(), 4u);
    slider.SetInteractable(false);
    slider.Drag(0);
    EXPECT_FLOAT_EQ(slider.Value(), 100) << "not interactable";
}

TEST_F(ValueControlsTest, AScrollbarClampsItsValue) {
    auto& bar = GameObject::Create("Bar").AddComponent<Scrollbar>();
    bar.SetValue(2);
    EXPECT_FLOAT_EQ(bar.Value(), 1);
    // NaN compares false with both bounds, so a plain pair of comparisons would let it through;
    // the scrollbar has to turn it into 0.
    bar.SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(bar.Value(), 0);
}

TEST_F(ValueControlsTest, ADropdownOpensACopyOfItsListTemplateAndReportsThePick) {
    auto& root = GameObject::Create("Dropdown");
    root.AddComponent<RectTransform>();
    auto& caption = root.CreateChild("Label").AddComponent<Text>();
    auto& listTemplate = root.CreateChild("Template");
    listTemplate.AddComponent<RectTransform>();
    auto& item = listTemplate.CreateChild("Content").CreateChild("Item");
    auto& label = item.CreateChild("ItemLabel").AddComponent<Text>();
    // Hidden once its parts are built, so only the copy made on opening is ever active.
    listTemplate.SetActive(false);
    auto& dropdown = root.AddComponent<Dropdown>();
    dropdown._captionText = &caption;
    dropdown._template = listTemplate.GetComponent<RectTransform>();
    dropdown._itemText = &label;

    auto options = std::make_shared<Dropdown::OptionDataList>();
    options->push_back(std::make_shared<Dropdown::OptionData>(Dropdown::OptionData{"One", nullptr}));
    options->push_back(std::make_shared<Dropdown::OptionData>(Dropdown::OptionData{"Two", nullptr}));
    dropdown.SetOptions(options);
    std::vector<int> picked;
    auto listening = dropdown.OnValueChanged().Subscribe([&](int i) { picked.push_back(i); });
    // An index of -1 means nothing is picked, which leaves the caption empty.
    dropdown.SetValueWithoutNotify(-1);
    EXPECT_EQ(caption.GetText(), "");
    (*options)[1]->text = "Deux";
    // The second option was renamed after SetOptions. The dropdown shares the list with its caller
    // and reads the texts on opening, so the row shows the new name without another SetOptions.
    dropdown.Show();
    ASSERT_TRUE(dropdown.IsExpanded());
    auto* content = dropdown.List()->Find("Content");
    ASSERT_NE(content, nullptr);
    // Only active children count as rows; each must have a Text somewhere below it.
    std::vector<std::string> rows;
    for (auto* row : content->Children())
        if (row->ActiveSelf()) rows.push_back(row->GetComponentInChildren<Text>()->GetText());
    EXPECT_EQ(rows, (std::vector<std::string>{"One", "Deux"}));
    EXPECT_FALSE(listTemplate.ActiveSelf()) << "the template stays hidden";
    // One pick closes the list, reports the index once and copies the option's text to the
    // caption.
    dropdown.PickOption(1);
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(picked, (std::vector<int>{1}));
    EXPECT_EQ(caption.GetText(), "Deux");
    // With two options, 5 is brought down to index 1. That is already the value, so nothing
    // changes and the listener is not called again.
    dropdown.SetValue(5);
    EXPECT_EQ(dropdown.Value(), 1) << "kept within the options";
    EXPECT_EQ(picked.size(), 1u);
}

}  // namespace
