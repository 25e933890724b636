// The clip player: plays, cross-fades and stops clips on frame time; end callbacks run once per
// registration at the end of a play and may start another clip.
#include "platform/animation/Animation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/GameObject.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::Animation;
using Platform::WrapMode;

class AnimationTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        // The base set-up comes first, so that the frame loop is ready before the object is
        // created.
        FrameLoopTest::SetUp();
        _animation = &Platform::GameObject::Create("Pack").AddComponent<Animation>();
        _animation->AddClip({"jump", 0.5f, WrapMode::Once});
        _animation->AddClip({"idle", 1.0f, WrapMode::Loop});
        _animation->AddClip({"hide", 2.0f, WrapMode::Once});
    }
    // Not owned here: the component belongs to its game object.
    Animation* _animation = nullptr;
};

TEST_F(AnimationTest, CrossFadeMovesWeightsOverTheFadeAndStopsTheFadedClip) {
    ASSERT_TRUE(_animation->Play("idle"));
    ASSERT_TRUE(_animation->CrossFade("hide", 0.25f));
    // Half of the 0.25 s fade. The clip fading out keeps playing until its weight reaches 0, and
    // only then stops.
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
    // The callback starts another clip from inside the end of this one, so the player must cope
    // with its clips changing while it advances them.
    _animation->GetState("jump")->AddEndCallback([&] {
        ++ended;
        _animation->CrossFade("idle", 0.25f);
    });
    RunFrames(1);
    // The fixture's Advance takes milliseconds and runs frames, while the component's own takes
    // seconds. 400 ms stays short of the 0.5 s clip, and the next 200 ms take it past the end.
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
    // Four frames of 275 ms make 1.1 s: the 1 s loop ends once and the excess of 0.1 s is carried
    // into the next round.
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
    // Long enough for the whole 2 s clip, so the callback would have run if the stopped clip still
    // moved.
    _animation->Advance(5.0f);
    EXPECT_EQ(ended, 0) << "a stopped clip does not end";
    EXPECT_EQ(_animation->GetState("hide")->PendingEndCallbacks(), 1u);
}

TEST_F(AnimationTest, LayersPlayTheirClipsTogetherEachAtItsSpeedAndHoldTheEndPose) {
    const Platform::AnimationClip breakDoor{"break_door", 0.5f, WrapMode::Once};
    const Platform::AnimationClip breakTop{"break_top", 1.0f, WrapMode::Once};
    const Platform::AnimationClip sway{"sway", 0.4f, WrapMode::Loop};
    _animation->SetLayerCapacity(8);
    EXPECT_EQ(_animation->LayerCount(), 8);
    EXPECT_EQ(_animation->Layer(3)->Clip(), nullptr);
    // Eight layers are numbered 0 to 7, so 8 is the first that does not exist.
    EXPECT_EQ(_animation->Layer(8), nullptr);

    auto* door = _animation->Play(breakDoor, 0, 1.0f);
    auto* top = _animation->Play(breakTop, 1, 2.0f);
    auto* loop = _animation->Play(sway, 2, 1.0f);
    _animation->Play("hide");
    ASSERT_TRUE(door && top && loop);
    // A layer moves by time multiplied by its speed: 0.3 s at speed 2 puts the top at 0.6.
    _animation->Advance(0.3f);
    EXPECT_FLOAT_EQ(door->Time(), 0.3f);
    EXPECT_FLOAT_EQ(top->Time(), 0.6f);
    EXPECT_FLOAT_EQ(_animation->GetState("hide")->Time(), 0.3f) << "the named clips go on beside the layers";
    // The door would be at 0.6 and the top at 1.2, so both are held at their ends, 0.5 and 1.0.
    // The looping sway wraps instead: 0.6 - 0.4 = 0.2.
    _animation->Advance(0.3f);
    EXPECT_FLOAT_EQ(door->Time(), 0.5f) << "held at its end pose";
    EXPECT_FALSE(door->IsPlaying());
    EXPECT_FLOAT_EQ(top->NormalizedTime(), 1.0f);
    EXPECT_NEAR(loop->Time(), 0.2f, 1e-5f);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_EQ(door->Clip()->name, "break_door");

    // A layer beyond those made is added; a negative one plays nothing.
    EXPECT_NE(_animation->Play(breakDoor, 9, 1.0f), nullptr);
    // Playing on layer 9 also makes the layers below it. The pointers taken earlier are used again
    // further down, so adding layers must not move the existing ones.
    EXPECT_EQ(_animation->LayerCount(), 10);
    EXPECT_EQ(_animation->Play(breakDoor, -1, 1.0f), nullptr);
    _animation->SetLayerCapacity(4);
    EXPECT_EQ(_animation->LayerCount(), 10) << "no layer is taken away";

    // Stopping the layers also takes their clips off, whereas a clip that ends by itself stays in
    // its last pose.
    _animation->StopLayers();
    EXPECT_EQ(door->Clip(), nullptr);
    EXPECT_FALSE(top->IsPlaying());
}

TEST_F(AnimationTest, ALayersTimeSetShowsAPoseAndSpeedZeroFreezesIt) {
    const Platform::AnimationClip clip{"break", 0.8f, WrapMode::Once};
    auto* layer = _animation->Play(clip, 2, 1.0f);
    ASSERT_NE(layer, nullptr);
    layer->SetTime(clip.length);
    EXPECT_FLOAT_EQ(layer->NormalizedTime(), 1.0f);
    EXPECT_FALSE(layer->IsPlaying());
    layer->SetTime(5.0f);
    EXPECT_FLOAT_EQ(layer->Time(), 0.8f) << "limited to the clip";

    layer = _animation->Play(clip, 2, 0.0f);
    layer->SetTime(0.0f);
    _animation->Advance(1.0f);
    EXPECT_FLOAT_EQ(layer->Time(), 0.0f) << "frozen in its first pose";
    EXPECT_FALSE(layer->IsPlaying());
    // A new speed sets the frozen layer moving without another Play: 0.1 s at speed 2 gives 0.2.
    layer->SetSpeed(2.0f);
    _animation->Advance(0.1f);
    EXPECT_FLOAT_EQ(layer->Time(), 0.2f);

    // A negative speed starts at the clip's length and ends at 0, where the layer stops playing.
    auto* back = _animation->Play(clip, 0, -1.0f);
    EXPECT_FLOAT_EQ(back->Time(), 0.8f) << "played backwards from its end";
    _animation->Advance(1.0f);
    EXPECT_FLOAT_EQ(back->Time(), 0.0f);
    EXPECT_FALSE(back->IsPlaying());

    // The duration at a speed, for delays that wait on a clip.
    EXPECT_FLOAT_EQ(Animation::Duration(clip, 2.0f), 0.4f);
    // The duration is the length divided by the size of the speed, whatever its sign: 0.8 / 0.5 =
    // 1.6. Speed 0 gives infinity, so a delay built on it would never run out.
    EXPECT_FLOAT_EQ(Animation::Duration(clip, -0.5f), 1.6f);
    EXPECT_TRUE(std::isinf(Animation::Duration(clip, 0.0f)));
    EXPECT_FLOAT_EQ(back->Duration(), 0.8f);
}

TEST_F(AnimationTest, FramesMoveScaledTime) {
    RunFrames(1);
    _animation->Play("hide");
    Loop().SetTimeScale(0.5f);
    // 200 ms at half speed move the clip by 0.1 s. The frame loop applies the scale; a direct call
    // to the component's Advance takes its seconds as given.
    Advance(200);
    EXPECT_NEAR(_animation->GetState("hide")->Time(), 0.1f, 1e-4f);
}

}  // namespace
