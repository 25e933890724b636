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
    auto& text = object.CreateChild("Amount").AddComponent<Platform::Text>();
    control.SetImage(&image);
    control.SetText(&text);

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

}  // namespace
