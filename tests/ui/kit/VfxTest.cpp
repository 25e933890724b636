// The effect component: playing restarts the particles of the effect and its child systems and
// sounds one of its own clips; stopping lets the particles fade out and then calls back.
#include "ui/kit/Vfx.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::AudioClip;
using Platform::GameObject;
using Platform::ParticleSystem;
using Wendax::UI::Vfx;

class VfxTest : public TestSupport::FrameLoopTest {
protected:
    VfxTest() {
        particles.StartLifetime = 0.2f;
        child.StartLifetime = 0.5f;
        for (auto* system : {&particles, &child}) system->Stop(false, Platform::ParticleSystemStopBehavior::StopEmittingAndClear);
        sparks.SetParent(&effectObject);
    }

    GameObject& effectObject = GameObject::Create("poof_1");
    ParticleSystem& particles = effectObject.AddComponent<ParticleSystem>();
    GameObject& sparks = GameObject::Create("sparks");
    ParticleSystem& child = sparks.AddComponent<ParticleSystem>();
    Platform::AudioSource& source = effectObject.AddComponent<Platform::AudioSource>();
    Vfx& effect = effectObject.AddComponent<Vfx>();
};

TEST_F(VfxTest, PlayRestartsTheParticlesWithTheirChildrenAndSoundsOneOfItsClips) {
    auto pop = std::make_shared<AudioClip>("pop", 0.3f);
    auto puff = std::make_shared<AudioClip>("puff", 0.3f);
    effect.SetClips({pop, puff});
    std::set<std::string> heard;
    for (int i = 0; i < 40; ++i) {
        effect.Play();
        ASSERT_TRUE(source.IsPlaying());
        heard.insert(source.Clip()->Name());
    }
    EXPECT_EQ(source.PlayCount(), 40);
    EXPECT_EQ(heard, (std::set<std::string>{"pop", "puff"}));
    EXPECT_TRUE(particles.IsEmitting());
    EXPECT_TRUE(child.IsEmitting());
}

TEST_F(VfxTest, WithoutClipsTheSourcePlaysItsOwnClip) {
    auto own = std::make_shared<AudioClip>("own", 0.3f);
    source.SetClip(own);
    effect.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Clip(), own);
}

TEST_F(VfxTest, AnEffectWithoutParticlesOrSoundIsNeverAlive) {
    auto& bare = GameObject::Create("bare").AddComponent<Vfx>();
    bare.Play();
    EXPECT_FALSE(bare.IsAlive());
    int called = 0;
    bare.Stop([&] { ++called; });
    EXPECT_EQ(called, 1);
}

TEST_F(VfxTest, StopCallsBackOnceTheLongestLivedChildHasDied) {
    effect.Play();
    Advance(100);
    int called = 0;
    effect.Stop([&] { ++called; });
    EXPECT_FALSE(particles.IsEmitting());
    EXPECT_FALSE(child.IsEmitting());
    Advance(300);
    EXPECT_EQ(called, 0) << "the child's particles live 0.5 s";
    EXPECT_TRUE(effect.IsAlive());
    Advance(300);
    RunFrames(1);
    EXPECT_FALSE(effect.IsAlive());
    EXPECT_EQ(called, 1);
    RunFrames(2);
    EXPECT_EQ(called, 1) << "once";
}

TEST_F(VfxTest, StopCallsBackWhenTheEffectIsSwitchedOffFirst) {
    effect.Play();
    Advance(100);
    int called = 0;
    effect.Stop([&] { ++called; });
    effectObject.SetActive(false);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(effect.IsAlive());
}

}  // namespace
