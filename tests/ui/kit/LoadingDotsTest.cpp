#include "ui/kit/LoadingDots.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::AnimationCurve;
using Platform::Vector3;
using Wendax::UI::LoadingDots;
using Wendax::UI::LoadingDotsSettings;

class LoadingDotsTest : public TestSupport::FrameLoopTest {
protected:
    /// Three dots at x -20, 0 and 20 under an inactive indicator; the settings' curves given.
    LoadingDots& Make(std::shared_ptr<const LoadingDotsSettings> settings) {
        auto& root = Platform::GameObject::Create("dots");
        root.SetActive(false);
        auto& dots = root.AddComponent<LoadingDots>();
        std::vector<Platform::Image*> images;
        for (float x : {-20.0f, 0.0f, 20.0f}) {
            auto& dot = root.CreateChild("dot").AddComponent<Platform::Image>();
            dot.GetTransform().SetLocalPosition({x, 0, 0});
            images.push_back(&dot);
            _dots.push_back(&dot);
        }
        dots.Configure(images, std::move(settings));
        return dots;
    }
    Vector3 Position(int i) const { return _dots[i]->GetTransform().LocalPosition(); }
    Vector3 Scale(int i) const { return _dots[i]->GetTransform().LocalScale(); }
    /// Frames of 10 ms up to `seconds` of unscaled time since the test began.
    void RunTo(double seconds) {
        while (Loop().UnscaledTime() < seconds - 1e-9) Advance(10);
    }
    std::vector<Platform::Image*> _dots;
};

TEST_F(LoadingDotsTest, EachDotHopsALittleLaterThanTheOneBeforeByItsCurves) {
    LoadingDotsSettings::Values values;
    values.jumpCurve = AnimationCurve::Linear(0, 0, 1, 1);
    values.scaleCurve = AnimationCurve::Linear(0, 0, 1, 1);
    auto& dots = Make(std::make_shared<LoadingDotsSettings>(values));
    Platform::FrameLoop::Instance().SetTimeScale(0);  // unscaled time drives them
    dots.Show();

    RunTo(0.09);  // the first dot starts at 0.1 / 1.1 s
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Position(i).y, 0);
        EXPECT_EQ(Scale(i), Vector3::one);
    }
    RunTo(0.2);
    const float progress = 0.2f - 0.1f / 1.1f;
    EXPECT_NEAR(Position(0).y, 10 * progress, 1e-3f);
    EXPECT_NEAR(Scale(0).x, 1 + 0.3f * progress, 1e-4f);
    EXPECT_NEAR(Scale(0).y, 1 - 0.3f * progress, 1e-4f);
    EXPECT_EQ(Position(0).x, -20);
    EXPECT_NEAR(Position(1).y, 10 * (0.2f - 0.2f / 1.2f), 1e-3f);  // started at 0.167 s
    EXPECT_EQ(Position(2).y, 0);                                   // starts at 0.231 s
    RunTo(0.3);
    EXPECT_NEAR(Position(2).y, 10 * (0.3f - 0.3f / 1.3f), 1e-3f);

    // Hiding stops them where they are; showing again starts over from rest.
    dots.Hide();
    EXPECT_FALSE(Platform::Tweening::Tweens::IsTweening(&dots));
    const float stoppedAt = Position(0).y;
    RunTo(0.5);
    EXPECT_EQ(Position(0).y, stoppedAt);
    dots.Show();
    EXPECT_EQ(Position(0), Vector3(-20, 0, 0));
    EXPECT_EQ(Scale(2), Vector3::one);
    EXPECT_TRUE(Platform::Tweening::Tweens::IsTweening(&dots));
}

TEST_F(LoadingDotsTest, WithTheDefaultCurvesTheDotsOnlySquashAndKeepIt) {
    auto& dots = Make(nullptr);
    dots.Show();
    RunTo(0.1);
    EXPECT_EQ(Position(0).y, 0);  // a flat jump curve: no rise
    EXPECT_NEAR(Scale(0).x, 1.3f, 1e-5f);
    EXPECT_NEAR(Scale(0).y, 0.7f, 1e-5f);
    EXPECT_EQ(Scale(2), Vector3::one);
    // Flat curves give the squash from a tween's very start, so a dot keeps it over its loops.
    RunTo(1.12);  // early in the first dot's second loop (1 + 1/11 s each)
    EXPECT_NEAR(Scale(0).x, 1.3f, 1e-5f);
    EXPECT_EQ(Position(0), Vector3(-20, 0, 0));
    EXPECT_TRUE(Platform::Tweening::Tweens::IsTweening(&dots));
}

}  // namespace
