// Grass agents published to the grass shader's global values.
#include "economy/Grass.h"

#include <gtest/gtest.h>

#include <list>
#include <set>

#include "platform/render/GpuResources.h"
#include "platform/scene/GameObject.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::Grass;
using Game::GrassAgent;

// Sets up agents in the scene, runs frames of the grass component and reads back the shader
// globals it publishes: an agent count and an array of positions. The helpers read the globals
// anew on every call, so a check sees the state after the latest frame.
class GrassTest : public TestSupport::FrameLoopTest {
protected:
    static int Count() { return Platform::Shader::GetGlobalInt(Platform::Shader::PropertyToID("_NumberOfGrassAgents")); }
    static const std::vector<Platform::Vector4>& Positions() {
        return Platform::Shader::GetGlobalVectorArray(Platform::Shader::PropertyToID("_Positions"));
    }
};

TEST_F(GrassTest, PublishesTheFirst64AgentsOfTheSetEachRaisedByOne) {
    // The set holds raw pointers into this list. A std::list keeps element addresses fixed as it
    // grows; a vector would move the agents.
    std::list<GrassAgent> agents;
    std::set<GrassAgent*> set;
    for (int i = 0; i < 70; ++i) {
        auto& object = Platform::GameObject::Create("agent");
        object.GetTransform().SetPosition({static_cast<float>(i), 2.0f, -1.0f});
        auto& agent = agents.emplace_back();
        agent.transform = &object.GetTransform();
        set.insert(&agent);
    }
    auto& grass = Platform::GameObject::Create("Grass").AddComponent<Grass>();
    grass.SetAgents(set);
    Advance(16);
    EXPECT_EQ(Count(), 64);
    ASSERT_EQ(Positions().size(), 64u);
    // The set is ordered by address, not by creation, so the expected x comes from the agent
    // itself and not from k.
    auto agent = set.begin();
    for (int k = 0; k < 64; ++k, ++agent) {
        const auto position = (*agent)->transform->Position();
        const auto& published = Positions()[static_cast<std::size_t>(k)];
        EXPECT_EQ(published.x, position.x) << k;
        // Each agent stands at y 2, and the published value is 2 + 1 = 3.
        EXPECT_EQ(published.y, 3.0f) << k;
        EXPECT_EQ(published.z, -1.0f) << k;
        EXPECT_EQ(published.w, 0.0f) << k;
    }
}

TEST_F(GrassTest, NoSetOrAnEmptyOneCountsZeroAndLeavesThePositionsAlone) {
    const int positionsId = Platform::Shader::PropertyToID("_Positions");
    // A single marker vector shows whether the array is left alone, and the count of 5 proves that
    // zero is really written.
    Platform::Shader::SetGlobalVectorArray(positionsId, {{7, 7, 7, 7}});
    Platform::Shader::SetGlobalInt(Platform::Shader::PropertyToID("_NumberOfGrassAgents"), 5);
    auto& grass = Platform::GameObject::Create("Grass").AddComponent<Grass>();
    EXPECT_FALSE(grass.Agents().has_value()) << "the registry yields no set";
    Advance(16);
    EXPECT_EQ(Count(), 0);
    grass.SetAgents(std::set<GrassAgent*>{});
    Advance(16);
    EXPECT_EQ(Count(), 0);
    ASSERT_EQ(Positions().size(), 1u);
    EXPECT_EQ(Positions()[0].x, 7.0f);
}

}  // namespace
