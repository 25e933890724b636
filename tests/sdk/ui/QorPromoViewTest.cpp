/*
 * Covers when the promo view shows its frame, the `box` child, and when it hides it again. The
 * fixture puts a video player, a button and the view on one object; the tests then feed the player
 * files and step single frames, because the view reacts to the player's preparation and errors
 * over time.
 */
#include "sdk/ui/QorPromoView.h"

#include <gtest/gtest.h>

#include <fstream>

#include "SdkUiTest.h"
#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "sdk/QorPromo.h"

using namespace ZentrikSdk;

namespace {

class QorPromoViewTest : public SdkTests::SdkUiTest {
protected:
    void SetUp() override {
        SdkUiTest::SetUp();
        Platform::SceneManager::SetActiveScene(Platform::SceneManager::CreateScene("Main"));
        auto& object = Platform::GameObject::Create("PromoView");
        object.AddComponent<Platform::VideoPlayer>();
        object.AddComponent<Platform::Button>();
        view = &object.AddComponent<QorPromoView>();
        view->box = &object.CreateChild("Box");
    }
    QorPromoView* view = nullptr;
};

// Nothing to show: the frame stays hidden and a click does nothing.
TEST_F(QorPromoViewTest, WithoutAReadyCreativeTheFrameStaysHidden) {
    view->Show();
    EXPECT_FALSE(view->box->ActiveSelf());
    view->GetComponent<Platform::Button>()->OnClick().Raise();
    // Several frames pass so that a late reveal would be caught too.
    RunFrames(3);
    EXPECT_FALSE(view->box->ActiveSelf());
    EXPECT_FALSE(view->GetComponent<Platform::VideoPlayer>()->IsPlaying());
}

// The frame shows a frame after the creative is prepared; a creative the player cannot play hides
// the view and is reported.
TEST_F(QorPromoViewTest, TheFrameShowsOnceTheVideoIsPreparedAndAnErrorHidesIt) {
    view->Show();
    auto& player = *view->GetComponent<Platform::VideoPlayer>();
    // The fixture never sets `videoPlayer`: the view has to find the player on its own object.
    EXPECT_EQ(view->videoPlayer.Get(), &player);
    std::ofstream(_folder / "clip.mp4", std::ios::binary) << "not a video";
    player.url = (_folder / "clip.mp4").string();
    player.Play();
    // The box is shown by hand first; otherwise it could be hidden already and the error would
    // prove nothing.
    view->box->SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(view->box->ActiveSelf());
    // Lets the queued error event arrive before the events are read.
    Settle();
    const auto errors = Events("cross_error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].Text(5).find("is not an MP4 video"), std::string::npos);

    const auto video = std::string(Platform::Application::ContentPath()) + "/sdk/promo/garden_tidy_7301.mp4";
    player.url = video;
    player.Play();
    RunFrames(1);
    EXPECT_FALSE(view->box->ActiveSelf()) << "prepared this frame";
    RunFrames(1);
    EXPECT_TRUE(view->box->ActiveSelf());
    view->Hide();
    EXPECT_FALSE(view->box->ActiveSelf());
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
