#include "recycling/UIRecyclingController.h"

#include <gtest/gtest.h>

#include <memory>

#include "economy/EconomyLinks.h"
#include "platform/scene/GameObject.h"
#include "recycling/RecyclingController.h"
#include "state/RecyclingData.h"
#include "state/RecyclingSettings.h"
#include "support/FrameLoopFixture.h"

namespace {

/// Recycling unlocked, as the economy hands it out.
class UIRecyclingControllerTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        recycling->UnlockRecyclingObject(Game::RecyclingController::TutorialObjectId);
        auto links = Game::EconomyLinks::Current();
        links.Recycling = recycling;
        Game::EconomyLinks::Install(links);
    }
    void TearDown() override {
        auto links = Game::EconomyLinks::Current();
        links.Recycling = nullptr;
        Game::EconomyLinks::Install(links);
        FrameLoopTest::TearDown();
    }
    Game::RecyclingData data;
    Game::RecyclingSettings settings;
    std::shared_ptr<Game::RecyclingController> recycling = std::make_shared<Game::RecyclingController>(data, settings);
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
