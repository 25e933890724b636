// The particle effect stand-in: alive while it emits and one lifetime after; cleared at once by
// a clear, a clearing stop or deactivation; a one-shot emission ends after its duration.
#include "platform/animation/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "support/FrameLoopFixture.h"

namespace {

using Platform::ParticleSystem;
using Platform::ParticleSystemStopBehavior;

class ParticleSystemTest : public TestSupport::FrameLoopTest {};

TEST_F(ParticleSystemTest, LiveParticlesOutlastTheEmissionByTheirLifetime) {
    auto& fx = Platform::GameObject::Create("Fx").AddComponent<ParticleSystem>();
    fx.StartLifetime = 0.5f;
    fx.Play();
    fx.Advance(1.0f);
    fx.Stop();
    EXPECT_FALSE(fx.IsEmitting());
    EXPECT_TRUE(fx.IsAlive());
    fx.Advance(0.4f);
    EXPECT_TRUE(fx.IsAlive());
    fx.Advance(0.2f);
    EXPECT_FALSE(fx.IsAlive());
}

TEST_F(ParticleSystemTest, ClearingEndsEveryParticleAtOnce) {
    struct Case {
        const char* name;
        void (*end)(ParticleSystem&);
    };
    const Case cases[] = {
        {"clearing stop", [](ParticleSystem& fx) { fx.Stop(ParticleSystemStopBehavior::StopEmittingAndClear); }},
        {"stop then clear", [](ParticleSystem& fx) { fx.Stop(); fx.Clear(); }},
        {"deactivated", [](ParticleSystem& fx) { fx.GetGameObject().SetActive(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& fx = Platform::GameObject::Create("Fx").AddComponent<ParticleSystem>();
        fx.Play();
        fx.Advance(0.2f);
        c.end(fx);
        EXPECT_FALSE(fx.IsAlive());
    }
}

TEST_F(ParticleSystemTest, OneShotEmissionEndsAfterItsDurationAndActivationReplays) {
    auto& object = Platform::GameObject::Create("Fx");
    object.SetActive(false);
    auto& fx = object.AddComponent<ParticleSystem>();
    fx.Loop = false;
    fx.Duration = 0.3f;
    fx.StartLifetime = 0.2f;
    EXPECT_FALSE(fx.IsAlive());
    object.SetActive(true);
    EXPECT_TRUE(fx.IsEmitting()) << "plays on awake";
    RunFrames(1);
    Advance(400);
    EXPECT_FALSE(fx.IsEmitting());
    EXPECT_TRUE(fx.IsAlive()) << "0.1 s of lifetime left";
    Advance(150);
    EXPECT_FALSE(fx.IsAlive());
}

}  // namespace
