#pragma once
// A character for the navigation tests: it records the agent's Walk and Stay calls and the speed
// multiplier it was given, and offers the rigid body on its object, if any.
#include <string>
#include <vector>

#include "map/office/INavMeshCharacter.h"
#include "platform/scene/Component.h"

namespace MapTests {

class RecordingCharacter final : public Platform::Component, public Game::INavMeshCharacter {
public:
    Platform::GameObject& gameObject() const override { return GetGameObject(); }
    Platform::Rigidbody* Rigidbody() const override;
    Game::NavMeshCharacterAgent* CharacterAgent() const override { return _agent; }
    void SetCharacterAgent(Game::NavMeshCharacterAgent* agent) override { _agent = agent; }
    float AgentSpeed() const override { return 5.0f; }
    float SpeedMultiplier() const override { return _multiplier; }
    void SetSpeedMultiplier(float value) override { _multiplier = value; }
    float AgentRadius() const override { return 0.8f; }
    float AgentHeight() const override { return 6.0f; }
    void Walk() override { calls.push_back("Walk"); }
    void Stay() override { calls.push_back("Stay"); }

    std::vector<std::string> calls;

private:
    Game::NavMeshCharacterAgent* _agent = nullptr;
    float _multiplier = 1.0f;
};

}  // namespace MapTests
