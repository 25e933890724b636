// Gifts: their types and template paths, the box's fill range, and the controllers' progress in
// text and in its animation to completion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/BaseGiftController.h"
#include "catalogue/GiftUtils.h"
#include "platform/core/Errors.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/FrameLoopFixture.h"
#include "ui/kit/GiftBox.h"

namespace {

using Game::GiftType;
using Game::GiftUtils;
using Game::GiftViewType;

// Checks gift lookups, the shared progress logic and the box's fill values without any shipped
// template. The lookups are plain static calls. The controller base is exercised through a small
// subclass that records its hooks, with the tween engine ticked by hand so that moments inside a
// sequence can be checked. The box test builds its renderer and material itself and reads the
// shader properties back after one frame.
TEST(GiftUtils, TypesHaveTheirTitlesAndPathsAndOthersAreRefused) {
    EXPECT_EQ(GiftUtils::GetGiftAssetData(GiftType::TempGift1).Title(), "First Gift");
    EXPECT_EQ(GiftUtils::GetGiftResourcePath(GiftType::TempGift1, GiftViewType::GiftBox), "Gift/GiftBox_TempGift1");
    EXPECT_EQ(GiftUtils::GetGiftResourcePath(GiftType::TempGift2, GiftViewType::GiftItem), "Gift/GiftItem_TempGift2");
    try {
        GiftUtils::GetGiftAssetData(static_cast<GiftType>(2));
        // FAIL leaves the test when nothing was thrown; an exception of another type passes the
        // catch and fails the test too.
        FAIL() << "no error";
    } catch (const Platform::KeyNotFoundException& error) {
        EXPECT_EQ(std::string(error.what()), "Gift type '2' not found.");
    }
    try {
        GiftUtils::GetGiftResourcePath(GiftType::TempGift1, static_cast<GiftViewType>(2));
        FAIL() << "no error";
    } catch (const Platform::NotImplementedException& error) {
        EXPECT_EQ(std::string(error.what()), "Not implemented for gift type view '2'.");
    }
}

/// What the base leaves to its kinds, recorded.
class RecordingGiftController final : public Game::BaseGiftController {
public:
    bool IsProgressViewEmbedded() const override { return false; }
    void SetGift(GiftType) override {}
    // Calls back at once, so it must be given a callback: an empty std::function would throw.
    void OpenGiftBoxWithAnimation(std::function<void()> callback) override { callback(); }
    std::vector<float> changes;
    int completions = 0;

protected:
    void OnProgressChanged(float value) override { changes.push_back(value); }
    void ShowCompleteFx() override { ++completions; }
};

class GiftViewsTest : public TestSupport::FrameLoopTest {
protected:
    static void TickUnscaled(double seconds) {
        // The scaled step is 0 and only the unscaled one advances, so progress moves here only if
        // the controller's tweens run on unscaled time.
        for (double t = 0; t < seconds - 1e-9; t += 0.01) Platform::Tweening::TweenEngine::Instance().Tick(0.0f, 0.01f);
    }
};

TEST_F(GiftViewsTest, TheProgressShowsAsATruncatedPercentAndAnimatesToItsClampedTarget) {
    auto& object = Platform::GameObject::Create("Gift");
    auto& controller = object.AddComponent<RecordingGiftController>();
    auto& label = object.CreateChild("Progress");
    label.AddComponent<Platform::RectTransform>();
    controller._progressView = &label.AddComponent<Platform::Text>();
    // 99.9 percent is cut to 99; rounding would show 100% before the gift is complete.
    controller.SetProgress(0.999f);
    EXPECT_EQ(controller._progressView->GetText(), "99%");
    EXPECT_EQ(controller.changes.back(), 0.999f);

    controller.SetProgress(0.2f);
    bool done = false;
    controller.SetProgressWithAnimation(1.2f, 0.0f, 0.5f, [&] { done = true; });
    // The whole 0.8 s sequence is eased out-quad: the fill ends at 0.31 s, the callback at 0.8 s.
    TickUnscaled(0.1);
    // Eased, 0.1 s of 0.8 s is 1 - 0.875 * 0.875 = 0.23 of the sequence, about 0.19 s in, so the
    // 0.5 s fill is under way.
    EXPECT_GT(controller.Progress(), 0.2f);
    EXPECT_LT(controller.Progress(), 1.0f);
    EXPECT_EQ(controller.completions, 0);
    // At 0.4 s the eased share is 1 - 0.5 * 0.5 = 0.75, or 0.6 s into the sequence: past the fill,
    // where completion is shown, but short of the callback at its end.
    TickUnscaled(0.3);
    EXPECT_FLOAT_EQ(controller.Progress(), 1.0f) << "clamped to 1";
    EXPECT_EQ(controller._progressView->GetText(), "100%");
    EXPECT_EQ(controller.completions, 1);
    EXPECT_FALSE(done) << "0.3 s after the fill";
    TickUnscaled(0.45);
    EXPECT_TRUE(done);

    controller.SetProgressWithAnimation(0.5f, 0.1f, 0.2f);
    // Covers 0.1 + 0.2 s and the closing 0.3 s, so a completion effect would have shown by now.
    TickUnscaled(0.7);
    EXPECT_FLOAT_EQ(controller.Progress(), 0.5f);
    EXPECT_EQ(controller.completions, 1) << "not complete below 1";
}

TEST_F(GiftViewsTest, TheBoxsFillRangeFollowsItsBoundsAndScale) {
    auto& object = Platform::GameObject::Create("Box");
    auto& renderer = object.AddComponent<Platform::MeshRenderer>();
    renderer.SetSharedMaterial(std::make_shared<Platform::Material>("GiftBox"));
    auto& box = object.AddComponent<Wendax::UI::GiftBox>();
    box._renderer = &renderer;
    box._bottomBound = 0.1f;
    box._topBound = 0.9f;
    object.GetTransform().SetLocalPosition({0, 1, 0});
    object.GetTransform().SetLocalScale({2, 2, 2});
    // The fill values are read only after a frame, with bounds, position and scale all set before
    // it.
    RunFrames(1);
    const auto& material = *renderer.SharedMaterial();
    // Position plus scaled bound: 1 + 0.1 * 2 = 1.2 for the start, and 1 + 0.9 * 2 = 2.8 for the
    // end.
    EXPECT_NEAR(material.GetFloat(Platform::Material::PropertyToID("_FillStart")), 1.2f, 1e-5f);
    EXPECT_NEAR(material.GetFloat(Platform::Material::PropertyToID("_FillEnd")), 2.8f, 1e-5f);
    const auto [low, high] = box.FillRange();
    EXPECT_NEAR(low.x, -500.0f, 1e-3f);
    EXPECT_NEAR(high.z, 500.0f, 1e-3f);

    box.SetFilled(true);
    box.SetProgressionTint({1, 0, 0, 1});
    EXPECT_EQ(material.GetColor(Platform::Material::PropertyToID("_FillColor")), Platform::Color::white) << "filled shows white";
    // The red tint was set while white was showing; it must have been kept, as it appears once the
    // box is no longer filled.
    box.SetFilled(false);
    EXPECT_EQ(material.GetColor(Platform::Material::PropertyToID("_FillColor")), Platform::Color(1, 0, 0, 1));
    box.SetOverlayIntensity(0.5f);
    EXPECT_FLOAT_EQ(material.GetFloat(Platform::Material::PropertyToID("_LerpValue")), 0.5f);
    EXPECT_TRUE(box.Visible());
}

}  // namespace
