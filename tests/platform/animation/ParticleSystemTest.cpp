// The particle effect stand-in: alive while it emits and one lifetime after; cleared at once by
// a clear, a clearing stop or deactivation; a one-shot emission ends after its duration; play,
// stop, clear and the alive test reach the systems below it.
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
    // The particles emitted last have 0.5 s to live from the stop: 0.4 s leaves 0.1 s, and the
    // next 0.2 s goes past it.
    fx.Advance(0.4f);
    EXPECT_TRUE(fx.IsAlive());
    fx.Advance(0.2f);
    EXPECT_FALSE(fx.IsAlive());
}

TEST_F(ParticleSystemTest, EmittedParticlesLiveALifetimeAndTheStopIsReportedOnceWhenTheLastIsGone) {
    auto& fx = Platform::GameObject::Create("Fx").AddComponent<ParticleSystem>();
    // A system on an active object plays on awake, so it is stopped and cleared first. Otherwise
    // its own emission would keep it alive and blur the count of the three particles emitted by
    // hand.
    fx.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    fx.StartLifetime = 0.5f;
    int stopped = 0;
    fx.SetStoppedCallback([&] { ++stopped; });
    fx.Emit(3);
    EXPECT_EQ(fx.EmittedCount(), 3);
    EXPECT_TRUE(fx.IsAlive()) << "alive without emitting";
    EXPECT_FALSE(fx.IsEmitting());
    // With a lifetime of 0.5 s the three particles are still there after 0.4 s and gone after 0.6
    // s. The callback belongs to the moment the last one dies, not to the end of emitting.
    fx.Advance(0.4f);
    EXPECT_EQ(stopped, 0);
    fx.Advance(0.2f);
    EXPECT_FALSE(fx.IsAlive());
    EXPECT_EQ(stopped, 1);
    fx.Advance(1.0f);
    EXPECT_EQ(stopped, 1) << "once";

    fx.Play();
    fx.Advance(0.1f);
    // The callback runs inside Stop itself, since no Advance follows before the count is checked.
    fx.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(stopped, 2) << "a clearing stop ends it at once";
}

TEST_F(ParticleSystemTest, ClearingEndsEveryParticleAtOnce) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*end)(ParticleSystem&);
    };
    const Case cases[] = {
        {"clearing stop", [](ParticleSystem& fx) { fx.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear); }},
        {"stop then clear", [](ParticleSystem& fx) { fx.Stop(); fx.Clear(); }},
        {"deactivated", [](ParticleSystem& fx) { fx.GetGameObject().SetActive(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh effect, so the ending of one cannot hide a failure in the next.
        auto& fx = Platform::GameObject::Create("Fx").AddComponent<ParticleSystem>();
        fx.Play();
        fx.Advance(0.2f);
        c.end(fx);
        EXPECT_FALSE(fx.IsAlive());
    }
}

TEST_F(ParticleSystemTest, OneShotEmissionEndsAfterItsDurationAndActivationReplays) {
    auto& object = Platform::GameObject::Create("Fx");
    // Deactivated before the component is added, so the effect does not start until its fields are
    // set. Activating the object later is what starts it.
    object.SetActive(false);
    auto& fx = object.AddComponent<ParticleSystem>();
    fx.Loop = false;
    fx.Duration = 0.3f;
    fx.StartLifetime = 0.2f;
    EXPECT_FALSE(fx.IsAlive());
    object.SetActive(true);
    EXPECT_TRUE(fx.IsEmitting()) << "plays on awake";
    RunFrames(1);
    // The time is in milliseconds. Emission ends at 0.3 s and the last particle lives until 0.5 s,
    // so 0.4 s falls between the two and the further 150 ms goes past both.
    Advance(400);
    EXPECT_FALSE(fx.IsEmitting());
    EXPECT_TRUE(fx.IsAlive()) << "0.1 s of lifetime left";
    Advance(150);
    EXPECT_FALSE(fx.IsAlive());
}

// An effect of a root system, a child and a grandchild with a longer lifetime, plus one on an
// inactive object.
class ParticleSystemChildrenTest : public ParticleSystemTest {
protected:
    // Runs after the member initialisers, when the four systems already exist. Stopping each one
    // without its children leaves the hierarchy silent, so a test sees only what it starts itself.
    ParticleSystemChildrenTest() {
        root.StartLifetime = 0.2f;
        child.StartLifetime = 0.2f;
        grandchild.StartLifetime = 1.0f;
        inactive.GetGameObject().SetActive(false);
        for (auto* fx : {&root, &child, &grandchild}) fx->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    }
    // The parent is set before the component is added, so the system wakes up in its final place
    // in the hierarchy. A null parent makes a root object.
    static ParticleSystem& Add(const char* name, Platform::GameObject* parent) {
        auto& object = Platform::GameObject::Create(name);
        if (parent) object.SetParent(parent);
        return object.AddComponent<ParticleSystem>();
    }

    // Members are initialised in the order of declaration and each one uses an earlier one as its
    // parent, so reordering these lines would read a reference that is not yet bound.
    ParticleSystem& root = Add("Fx", nullptr);
    ParticleSystem& child = Add("Sparks", &root.GetGameObject());
    ParticleSystem& grandchild = Add("Smoke", &child.GetGameObject());
    ParticleSystem& inactive = Add("Unused", &root.GetGameObject());
};

TEST_F(ParticleSystemChildrenTest, PlayAndStopReachEveryActiveChild) {
    root.Play();
    for (auto* fx : {&root, &child, &grandchild}) EXPECT_TRUE(fx->IsEmitting());
    EXPECT_FALSE(inactive.IsAlive()) << "an inactive child stays out";
    // Advance moves just the one system it is called on, so each is stepped by hand.
    root.Advance(0.1f);
    child.Advance(0.1f);
    grandchild.Advance(0.1f);
    root.Stop();
    for (auto* fx : {&root, &child, &grandchild}) EXPECT_FALSE(fx->IsEmitting());

    // The effect lives as long as its longest-lived child.
    for (auto* fx : {&root, &child, &grandchild}) fx->Advance(0.5f);
    // Root and child had 0.2 s to live and are gone after 0.5 s, while the grandchild has 0.5 s of
    // its 1 s left. Asked without children the root is dead, asked with them it is alive, until
    // the next 0.6 s ends the grandchild too.
    EXPECT_FALSE(root.IsAlive(false));
    EXPECT_TRUE(root.IsAlive());
    grandchild.Advance(0.6f);
    EXPECT_FALSE(root.IsAlive());
}

TEST_F(ParticleSystemChildrenTest, WithoutChildrenOnlyTheSystemItselfIsTouched) {
    root.Play(false);
    EXPECT_TRUE(root.IsEmitting());
    EXPECT_FALSE(child.IsEmitting());
    // The grandchild is never started in this test, so the child alone decides whether the effect
    // counts as alive.
    child.Play(false);
    root.Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child.IsEmitting());
    EXPECT_TRUE(root.IsAlive()) << "its child still plays";
    // By default the clear reaches the children as well. It removes particles but does not stop
    // the child from emitting new ones.
    root.Clear();
    EXPECT_TRUE(child.IsEmitting()) << "clearing keeps emission on";
    root.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(root.IsAlive());
}

}  // namespace
