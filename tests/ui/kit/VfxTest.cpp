// The effect component: playing restarts the particles of the effect and its child systems and
// sounds one of its own clips; stopping lets the particles fade out, and a stop callback hears the
// main system's next stop report.
#include "ui/kit/Vfx.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/animation/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::AudioClip;
using Platform::GameObject;
using Platform::ParticleSystem;
using Wendax::UI::Vfx;

class VfxTest : public TestSupport::FrameLoopTest {
protected:
    // Runs after the member initialisers below, so the objects and systems already exist. The
    // child's particles outlive the main system's, 0.5 s against 0.2 s, which lets the tests tell
    // the two ends apart.
    VfxTest() {
        particles.StartLifetime = 0.2f;
        child.StartLifetime = 0.5f;
        // Each system is stopped by itself and cleared, so a test starts with nothing emitting and
        // no particles left.
        for (auto* system : {&particles, &child}) system->Stop(false, Platform::ParticleSystemStopBehavior::StopEmittingAndClear);
        sparks.SetParent(&effectObject);
    }

    // Members are built in the order written: the object first, then its components. The effect
    // comes last, when the particle system and audio source are already on the object.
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
    // One play picks one clip, so many are needed to hear both. With an even random pick, the
    // chance of missing one in 40 plays is 2 in 2^40.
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

TEST_F(VfxTest, WithoutAParticleSystemStopDoesNothing) {
    // This object has neither particles nor an audio source, so Play has to pass over both.
    auto& bare = GameObject::Create("bare").AddComponent<Vfx>();
    bare.Play();
    EXPECT_FALSE(bare.IsAlive());
    int called = 0;
    bare.Stop([&] { ++called; });
    RunFrames(2);
    EXPECT_EQ(called, 0) << "never called";
}

TEST_F(VfxTest, AStopCallbackRunsOnceAtTheMainSystemsNextStopReport) {
    effect.Play();
    // Gives the systems time to emit, so there are live particles when Stop is called.
    Advance(100);
    int called = 0, reports = 0;
    auto listening = effect.ParticleStopped.Subscribe([&] { ++reports; });
    effect.Stop([&] { ++called; });
    EXPECT_FALSE(particles.IsEmitting());
    EXPECT_FALSE(child.IsEmitting());
    EXPECT_EQ(called, 0) << "its particles still live";
    // 250 ms outlasts the main system's 200 ms particles but not the child's 500 ms ones, so the
    // report comes while the effect still counts as alive.
    Advance(250);
    EXPECT_EQ(reports, 1) << "the main system's particles live 0.2 s";
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(effect.IsAlive()) << "the child's live on";
    effect.Play();
    Advance(100);
    // Stops without a callback, to see that the earlier one was dropped after its first run: the
    // reports rise to 2 and its count stays at 1.
    effect.Stop();
    Advance(250);
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(called, 1) << "once";
}

TEST_F(VfxTest, SwitchingTheEffectOffIsAStopReport) {
    effect.Play();
    Advance(100);
    int called = 0;
    effect.Stop([&] { ++called; });
    // The callback has run by the time SetActive returns, with no frame in between and without
    // waiting for particles to fade.
    effectObject.SetActive(false);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(effect.IsAlive());
}

TEST_F(VfxTest, StartColourReachesEverySystemAndTheBodysVelocityCarriesTheEffect) {
    effect.SetStartedColorRecurcively(Platform::Color::red);
    EXPECT_EQ(particles.StartColor, Platform::Color::red);
    EXPECT_EQ(child.StartColor, Platform::Color::red);

    auto& body = GameObject::Create("Ball").AddComponent<Platform::Rigidbody>();
    body.SetVelocity({2, 0, 0});
    effect.ApplyVelocityFrom(&body);
    // A null body is ignored and leaves the drift already begun running.
    effect.ApplyVelocityFrom(nullptr);
    // 400 ms pass but the drift lasts one main lifetime: 2 * 0.2 = 0.4 units, where the whole time
    // would give 0.8.
    for (int i = 0; i < 4; ++i) Advance(100);
    EXPECT_NEAR(effectObject.GetTransform().Position().x, 2 * 0.2f, 1e-4f) << "one lifetime of the main system";
    effect.ApplyVelocityFrom(&body);
    // Destroys the component and not its object, so the position can still be read afterwards.
    Platform::Object::Destroy(&effect);
    RunFrames(1);
    // Read after the frame that carries out the destroy, so any later movement would come from a
    // tween left behind.
    const float left = effectObject.GetTransform().Position().x;
    Advance(100);
    EXPECT_EQ(effectObject.GetTransform().Position().x, left) << "its tween goes with it";
}

TEST_F(VfxTest, PlayOnEnablePlaysWhenTheEffectIsSwitchedOn) {
    source.SetClip(std::make_shared<AudioClip>("whoosh", 0.3f));
    effectObject.SetActive(false);
    // Set while the object is off, because the flag is looked at when the effect is enabled.
    effect._playOnEnable = true;
    effectObject.SetActive(true);
    EXPECT_TRUE(particles.IsEmitting());
    EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
