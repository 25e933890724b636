/*
 * Checks that a currency control shows an icon and an amount, either at once or by counting up
 * over time. Init goes through the attached value component to the text, and SetValueTo reaches
 * its target as frames advance. Parts are optional, so the control must keep its value even with
 * no image or text attached.
 */
#include "ui/kit/CurrencyControl.h"

#include <gtest/gtest.h>

#include "framework/records/CurrencyDefinition.h"
#include "platform/scene/GameObject.h"
#include "support/FrameLoopFixture.h"

namespace {

using namespace Wendax;

class CurrencyControlTest : public TestSupport::FrameLoopTest {};

TEST_F(CurrencyControlTest, InitShowsTheCurrencysIconAndTheValueAtOnce) {
    auto& object = Platform::GameObject::Create("Gems");
    auto& control = object.AddComponent<CurrencyControl>();
    auto& image = object.AddComponent<Platform::Image>();
    auto& amount = object.CreateChild("Amount");
    auto& text = amount.AddComponent<Platform::Text>();
    auto& value = amount.AddComponent<UI::UIIntTextValue>();
    value.SetText(&text);
    control.SetImage(&image);
    control.SetValueText(&value);

    CurrencyDefinition gems("Gems", std::make_shared<Platform::Sprite>("gem_icon"));
    control.Init(&gems, 1250);
    EXPECT_EQ("gem_icon", image.SpriteName());
    EXPECT_EQ("1250", text.GetText());
    EXPECT_EQ(1250, control.Value());

    control.Init(nullptr, 0);
    EXPECT_EQ("gem_icon", image.SpriteName()) << "no currency keeps the icon";
    EXPECT_EQ("0", text.GetText());

    CurrencyControl& bare = Platform::GameObject::Create("Bare").AddComponent<CurrencyControl>();
    bare.Init(&gems, 3);  // neither image nor text: only the value
    EXPECT_EQ(3, bare.Value());
}

TEST_F(CurrencyControlTest, CountsToNewValuesAndRaisesItsCanvas) {
    auto& object = Platform::GameObject::Create("Bucks");
    auto& control = object.AddComponent<CurrencyControl>();
    auto& value = object.AddComponent<UI::UIIntTextValue>();
    auto& canvas = object.CreateChild("Canvas").AddComponent<Platform::Canvas>();
    control.SetValueText(&value);
    control.SetChildCanvas(&canvas);
    control.SetValueTo(500, 0.5f);
    // Steps in 16 ms frames until the count arrives. The limit of 60 frames, 960 ms, leaves room
    // for the half-second count and keeps a stuck one from looping forever.
    for (int i = 0; i < 60 && control.Value() != 500; ++i) Advance(16);
    EXPECT_EQ(500, control.Value());
    // The child canvas sorts at 100 while raised and goes back to 50, so both directions are
    // checked.
    control.SetOnTop(true);
    EXPECT_EQ(100, canvas.SortingOrder());
    control.SetOnTop(false);
    EXPECT_EQ(50, canvas.SortingOrder());
}

}  // namespace
