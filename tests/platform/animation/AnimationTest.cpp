// The clip player: plays, cross-fades and stops clips on frame time; end callbacks run once per
// registration at the end of a play and may start another clip.
#include "platform/animation/Animation.h"

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::Animation;
using Platform::WrapMode;

class AnimationTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        FrameLoopTest::SetUp();
        _animation = &Platform::GameObject::Create("Pack").AddComponent<Animation>();
        _animation->AddClip({"jump", 0.5f, WrapMode::Once});
        _animation->AddClip({"idle", 1.0f, WrapMode::Loop});
        _animation->AddClip({"hide", 2.0f, WrapMode::Once});
    }
    Animation* _animation = nullptr;
};

TEST_F(AnimationTest, CrossFadeMovesWeightsOverTheFadeAndStopsTheFadedClip) {
    ASSERT_TRUE(_animation->Play("idle"));
    ASSERT_TRUE(_animation->CrossFade("hide", 0.25f));
    _animation->Advance(0.125f);
    EXPECT_FLOAT_EQ(_animation->GetState("hide")->Weight(), 0.5f);
    EXPECT_FLOAT_EQ(_animation->GetState("idle")->Weight(), 0.5f);
    EXPECT_TRUE(_animation->IsPlaying("idle"));
    _animation->Advance(0.125f);
    EXPECT_FLOAT_EQ(_animation->GetState("hide")->Weight(), 1.0f);
    EXPECT_FALSE(_animation->IsPlaying("idle"));
    EXPECT_FLOAT_EQ(_animation->GetState("hide")->Time(), 0.25f);
    EXPECT_FALSE(_animation->CrossFade("missing", 0.25f));
    EXPECT_TRUE(_animation->IsPlaying("hide")) << "an unknown clip changes nothing";
}

TEST_F(AnimationTest, EndCallbackRunsOnceWhenThePlayEndsAndMayStartTheNextClip) {
    int ended = 0;
    _animation->CrossFade("jump", 0.25f);
    _animation->GetState("jump")->AddEndCallback([&] {
        ++ended;
        _animation->CrossFade("idle", 0.25f);
    });
    RunFrames(1);
    Advance(400);
    EXPECT_EQ(ended, 0);
    Advance(200);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(_animation->IsPlaying("jump"));
    EXPECT_TRUE(_animation->IsPlaying("idle"));
    _animation->Play("jump");
    Advance(600);
    EXPECT_EQ(ended, 1) << "dropped after it ran";

    int loops = 0;
    _animation->Play("idle");
    _animation->GetState("idle")->AddEndCallback([&] { ++loops; });
    for (int i = 0; i < 4; ++i) Advance(275);  // frames are at most a third of a second
    EXPECT_EQ(loops, 1);
    EXPECT_TRUE(_animation->IsPlaying("idle")) << "a looping clip goes on";
    EXPECT_NEAR(_animation->GetState("idle")->Time(), 0.1f, 1e-4f);
}

TEST_F(AnimationTest, StopRewindsEveryClipAndKeepsWaitingCallbacks) {
    int ended = 0;
    _animation->Play("hide");
    _animation->GetState("hide")->AddEndCallback([&] { ++ended; });
    _animation->Advance(0.4f);
    _animation->Stop();
    EXPECT_FALSE(_animation->IsPlaying());
    EXPECT_FLOAT_EQ(_animation->GetState("hide")->Time(), 0.0f);
    _animation->Advance(5.0f);
    EXPECT_EQ(ended, 0) << "a stopped clip does not end";
    EXPECT_EQ(_animation->GetState("hide")->PendingEndCallbacks(), 1u);
}

TEST_F(AnimationTest, FramesMoveScaledTime) {
    RunFrames(1);
    _animation->Play("hide");
    Loop().SetTimeScale(0.5f);
    Advance(200);
    EXPECT_NEAR(_animation->GetState("hide")->Time(), 0.1f, 1e-4f);
}

}  // namespace
