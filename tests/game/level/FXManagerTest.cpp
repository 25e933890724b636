// The effect pools: set up from the manager's content by type name, a free effect played where it
// is asked for, copies made when every effect plays, nothing for a type without effects.
#include "game/level/FXManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "support/FrameLoopFixture.h"
#include "ui/kit/Vfx.h"

namespace {

using Game::FXManager;
using Game::FXType;
using Platform::GameObject;
using Wendax::UI::Vfx;

// Shared by the effect set-up and the test that waits for a stopped effect's particles to die, so
// the two stay in step.
constexpr float Lifetime = 0.3f;

class FXManagerTest : public TestSupport::FrameLoopTest {
protected:
    // A one-shot effect of 0.2 s whose particles live Lifetime, under `group`.
    static Vfx& AddEffect(GameObject& group, const std::string& name) {
        auto& object = GameObject::Create(name);
        object.SetParent(&group);
        auto& particles = object.AddComponent<Platform::ParticleSystem>();
        // Without looping, an effect counts as alive for at most 0.2 s of emission plus the 0.3 s
        // its last particle lives, about half a second.
        particles.Loop = false;
        particles.Duration = 0.2f;
        particles.StartLifetime = Lifetime;
        return object.AddComponent<Vfx>();
    }
    // Groups must be added before Wake, since the manager reads its children only then.
    GameObject& AddGroup(const std::string& name) {
        auto& group = GameObject::Create(name);
        group.SetParent(&managerObject);
        return group;
    }
    // The manager is added last: it takes its pools from its content when it wakes.
    FXManager& Wake() { return managerObject.AddComponent<FXManager>(); }

    // Created with the fixture and still without a manager, so each test can first fill it with
    // content.
    GameObject& managerObject = GameObject::Create("FXManager");
};

TEST_F(FXManagerTest, EveryTypeTakesTheEffectsOfItsLowerCaseGroupInChildOrder) {
    const std::pair<FXType, const char*> types[] = {
        {FXType::Poof, "poof"},
        {FXType::Box_Unpack, "box_unpack"},
        {FXType::Premiumbox_Unpack, "premiumbox_unpack"},
        {FXType::Furniture_Box_Unpack, "furniture_box_unpack"},
        {FXType::Stars_Surface, "stars_surface"},
        {FXType::Big_Poof, "big_poof"},
        {FXType::Bounce_Small, "bounce_small"},
        {FXType::Bounce_Big, "bounce_big"},
        {FXType::Hit, "hit"},
        {FXType::Stars_Rounded, "stars_rounded"},
        {FXType::Paint, "paint"},
        {FXType::Floor_Change, "floor_change"},
        {FXType::Arrow, "arrow"},
        {FXType::Flares, "flares"},
    };
    // Fails the build when a type is added to the enum without a row here, so no type goes
    // untested.
    static_assert(std::size(types) == static_cast<std::size_t>(FXType::Num));
    std::vector<std::pair<Vfx*, Vfx*>> expected;
    for (const auto& [type, name] : types) {
        auto& group = AddGroup(name);
        auto& first = AddEffect(group, "a");
        // A child without an effect between the two others: it must be skipped, leaving a pool of
        // two in the right order.
        GameObject::Create("no effect").SetParent(&group);
        auto& second = AddEffect(group, "b");
        expected.emplace_back(&first, &second);
    }
    // All groups are filled before this, so a single manager has to sort every type's effects into
    // its own pool.
    auto& manager = Wake();
    for (std::size_t i = 0; i < std::size(types); ++i) {
        SCOPED_TRACE(types[i].second);
        const FXType type = types[i].first;
        EXPECT_EQ(manager.PoolSize(type), 2u);
        // GetEffect only looks: the effect is still stopped afterwards, and the first play below
        // gets the same one.
        EXPECT_EQ(manager.GetEffect(type), expected[i].first);
        EXPECT_FALSE(expected[i].first->IsAlive()) << "pooled effects start stopped";
        EXPECT_EQ(manager.PlayEffect(type), expected[i].first);
        // The first effect is now playing, so the same request moves on to the next free one in
        // child order.
        EXPECT_EQ(manager.PlayEffect(type), expected[i].second);
    }
    EXPECT_EQ(FXManager::Instance(), &manager);
}

TEST_F(FXManagerTest, APoolWhoseEffectsAllPlayGrowsByACopyUnlessToldNotTo) {
    auto& group = AddGroup("hit");
    auto& only = AddEffect(group, "hit_1");
    auto& manager = Wake();

    EXPECT_EQ(manager.PlayEffect(FXType::Hit), &only);
    EXPECT_TRUE(only.IsAlive());
    // The last argument forbids growth. With the only effect busy the call gives null, and the
    // pool keeps its size.
    EXPECT_EQ(manager.PlayEffect({1, 2, 3}, FXType::Hit, 0.0f, false), nullptr);
    EXPECT_EQ(manager.PoolSize(FXType::Hit), 1u);

    Vfx* copy = manager.PlayEffect({1, 2, 3}, FXType::Hit);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &only);
    EXPECT_EQ(manager.PoolSize(FXType::Hit), 2u);
    // The copy joins the group of the effect it was made from, and it is placed and started like
    // any pooled one.
    EXPECT_EQ(copy->GetTransform().Parent(), &group.GetTransform());
    EXPECT_EQ(copy->GetTransform().Position(), Platform::Vector3(1, 2, 3));
    EXPECT_TRUE(copy->IsAlive());
    EXPECT_EQ(manager.GetEffect(FXType::Hit), &only) << "the first pooled effect, free or not";

    // Once the particles have died out the first effect is taken again before any copy.
    for (int frame = 0; frame < 6; ++frame) Advance(100);
    // The loop above ran 600 ms, longer than the half second an effect lives, so the first is free
    // again and the pool stays at two.
    EXPECT_FALSE(only.IsAlive());
    EXPECT_EQ(manager.PlayEffect(FXType::Hit), &only);
    EXPECT_EQ(manager.PoolSize(FXType::Hit), 2u);
}

TEST_F(FXManagerTest, ATypeWithoutEffectsGivesNothing) {
    AddGroup("poof");  // a group without effects; every other group is missing
    auto& manager = Wake();
    // An empty group, a missing group, and three values outside the real types: the end marker,
    // one below the range and one above it. None of them may be used to index a pool.
    const FXType types[] = {FXType::Poof, FXType::Flares, FXType::Num, static_cast<FXType>(-1), static_cast<FXType>(99)};
    for (FXType type : types) {
        SCOPED_TRACE(static_cast<int>(type));
        // Each overload is tried, since each is an entry point that has to cope with such a type.
        EXPECT_EQ(manager.PlayEffect(type), nullptr);
        EXPECT_EQ(manager.PlayEffect({0, 0, 0}, type, 0.5f), nullptr);
        EXPECT_EQ(manager.PlayEffect({0, 0, 0}, Platform::Quaternion::identity, type), nullptr);
        EXPECT_EQ(manager.GetEffect(type), nullptr);
        EXPECT_EQ(manager.PoolSize(type), 0u);
    }
    // Stopping must also work when there are no effects at all; reaching the end of the test is
    // the check.
    manager.StopAllEffects();
}

TEST_F(FXManagerTest, AnEffectDestroyedWithItsContentIsPassedOver) {
    auto& group = AddGroup("paint");
    auto& gone = AddEffect(group, "paint_1");
    auto& kept = AddEffect(group, "paint_2");
    auto& manager = Wake();
    Platform::Object::Destroy(&gone.GetGameObject());
    // The destroyed object goes away during this frame, after the manager has already pooled its
    // effect.
    RunFrames(1);
    EXPECT_EQ(manager.GetEffect(FXType::Paint), &kept);
    EXPECT_EQ(manager.PlayEffect(FXType::Paint), &kept);
    // The kept effect is playing, so the pool must grow, and the destroyed first entry cannot
    // serve as the model for the copy.
    Vfx* copy = manager.PlayEffect(FXType::Paint);
    ASSERT_NE(copy, nullptr) << "copied from the first effect still there";
    EXPECT_NE(copy, &kept);
}

TEST_F(FXManagerTest, StopAllEffectsKeepsThePoolsAndFreesEachEffectOnceItsParticlesDie) {
    auto& group = AddGroup("stars_rounded");
    auto& looping = AddEffect(group, "stars");
    // Such an effect never ends by itself, so only StopAllEffects can free it again.
    looping.GetComponent<Platform::ParticleSystem>()->Loop = true;
    auto& manager = Wake();
    EXPECT_EQ(manager.PlayEffect(FXType::Stars_Rounded), &looping);
    Advance(1000);
    EXPECT_TRUE(looping.IsAlive()) << "a looping effect plays until stopped";

    manager.StopAllEffects();
    EXPECT_EQ(manager.PoolSize(FXType::Stars_Rounded), 1u);
    EXPECT_TRUE(looping.IsAlive()) << "its particles fade out";
    // Stopped is not yet free: while particles are still visible the effect may not be moved
    // elsewhere, and with growth forbidden the call gives null.
    EXPECT_FALSE(manager.PlayEffect(FXType::Stars_Rounded, false));
    // 350 ms, just over the 300 ms that the last particle can live after the stop.
    Advance(Lifetime * 1000 + 50);
    EXPECT_EQ(manager.PlayEffect(FXType::Stars_Rounded, false), &looping);
}

// The position and rotation are applied by the call itself; only the start waits. At 300 ms the
// effect is still silent, and at 600 ms, past its 500 ms delay, it plays.
TEST_F(FXManagerTest, ADelayedEffectMovesAtOnceAndPlaysAfterItsDelay) {
    auto& group = AddGroup("bounce_small");
    auto& effect = AddEffect(group, "bounce");
    auto& manager = Wake();
    const auto rotation = Platform::Quaternion::Euler(0, 0, 90);
    EXPECT_EQ(manager.PlayEffect({4, 5, 6}, rotation, FXType::Bounce_Small, 0.5f), &effect);
    EXPECT_EQ(effect.GetTransform().Position(), Platform::Vector3(4, 5, 6));
    EXPECT_NEAR(Platform::Quaternion::Angle(effect.GetTransform().Rotation(), rotation), 0.0f, 0.01f);
    EXPECT_FALSE(effect.IsAlive());
    Advance(300);
    EXPECT_FALSE(effect.IsAlive());
    Advance(300);
    EXPECT_TRUE(effect.IsAlive());
}

TEST_F(FXManagerTest, AnEffectWaitingForItsDelayIsNotHandedOutAgain) {
    auto& group = AddGroup("big_poof");
    auto& first = AddEffect(group, "poof");
    auto& manager = Wake();
    EXPECT_EQ(manager.PlayEffect({1, 0, 0}, FXType::Big_Poof, 0.3f), &first);
    // The first effect is not alive yet, so a test of IsAlive alone would take it as free and move
    // it to the second place. It has to count as taken from the moment it is asked for.
    Vfx* second = manager.PlayEffect({2, 0, 0}, FXType::Big_Poof, 0.3f);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, &first);
    EXPECT_EQ(first.GetTransform().Position(), Platform::Vector3(1, 0, 0)) << "the first keeps its place";
    // Both effects are waiting now, and without growth nothing is left to give.
    EXPECT_EQ(manager.PlayEffect(FXType::Big_Poof, false), nullptr);
    Advance(200);
    Advance(200);
    // 400 ms have passed, more than the 300 ms delay, so both have started, each in its own place.
    EXPECT_TRUE(first.IsAlive());
    EXPECT_TRUE(second->IsAlive());

    // Played and died out, it is free again.
    for (int frame = 0; frame < 6; ++frame) Advance(100);
    // The delay must not keep the effect reserved after it has played. The first in the pool is
    // chosen again, ahead of the second.
    EXPECT_EQ(manager.PlayEffect(FXType::Big_Poof, false), &first);
}

}  // namespace
