#pragma once
// What a character that walks on the navigation mesh offers its agent.
namespace Platform {
class GameObject;
class Rigidbody;
}  // namespace Platform

namespace Game {

class NavMeshCharacterAgent;

class INavMeshCharacter {
public:
    virtual ~INavMeshCharacter() = default;
    virtual Platform::GameObject& gameObject() const = 0;
    /// Null when the character has none.
    virtual Platform::Rigidbody* Rigidbody() const = 0;
    /// Null until the navigation controller attaches one.
    virtual NavMeshCharacterAgent* CharacterAgent() const = 0;
    virtual void SetCharacterAgent(NavMeshCharacterAgent* agent) = 0;
    virtual float AgentSpeed() const = 0;
    /// The multiplier of the current move (1 when standing).
    virtual float SpeedMultiplier() const = 0;
    virtual void SetSpeedMultiplier(float value) = 0;
    virtual float AgentRadius() const = 0;
    virtual float AgentHeight() const = 0;
    /// A move starts.
    virtual void Walk() = 0;
    /// A move ends (also when it never started).
    virtual void Stay() = 0;
};

}  // namespace Game
