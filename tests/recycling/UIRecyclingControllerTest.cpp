#include "recycling/UIRecyclingController.h"

#include <gtest/gtest.h>

#include <memory>

#include "RecyclingTestSupport.h"
#include "platform/scene/GameObject.h"
#include "support/FrameLoopFixture.h"

namespace {

/// Recycling unlocked, as the economy hands it out.
class UIRecyclingControllerTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        recycling = std::make_unique<RecyclingTests::InstalledRecycling>();
        recycling->Controller().UnlockRecyclingObject(RecyclingTests::FirstObject);
    }
    void TearDown() override {
        recycling.reset();
        FrameLoopTest::TearDown();
    }
    std::unique_ptr<RecyclingTests::InstalledRecycling> recycling;
};

TEST_F(UIRecyclingControllerTest, TheButtonShowsAndHidesAtOnceOrScaling) {
    auto& hud = Platform::GameObject::Create("Hud");
    auto& button = hud.CreateChild("RecyclingButton");
    auto& controller = hud.AddComponent<Game::UIRecyclingController>();
    controller.SetButton(&button);

    controller.SetRecyclingButtonVisible(false, false);
    EXPECT_FALSE(button.ActiveSelf());
    controller.SetRecyclingButtonVisible(true, true);
    EXPECT_TRUE(button.ActiveSelf());
    EXPECT_EQ(Platform::Vector3(0, 0, 0), button.GetTransform().LocalScale()) << "grows from nothing";
    for (int i = 0; i < 10; ++i) Advance(50);
    EXPECT_EQ(Platform::Vector3(1, 1, 1), button.GetTransform().LocalScale());

    controller.SetRecyclingButtonVisible(false, true);
    Advance(100);
    EXPECT_TRUE(button.ActiveSelf()) << "still shrinking";
    for (int i = 0; i < 10; ++i) Advance(50);
    EXPECT_FALSE(button.ActiveSelf());
    EXPECT_TRUE(hud.ActiveSelf()) << "only the button";
}

}  // namespace
