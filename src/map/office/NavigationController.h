#pragma once
// Hands each character of a scene its NavMeshCharacterAgent and moves characters with it.
// Main thread.
#include <memory>

#include "map/office/NavMeshCharacterAgent.h"
#include "platform/navigation/NavMeshTypes.h"
#include "platform/scene/Component.h"

namespace Game {

class INavMeshCharacter;
class IPathGenerator;

class NavigationController : public Platform::Component {
public:
    NavigationController();

    bool EnableKinematicWhenMove() const { return _enableKinematicWhenMove; }
    void SetEnableKinematicWhenMove(bool value) { _enableKinematicWhenMove = value; }
    Platform::ObstacleAvoidanceType ObstacleAvoidanceType() const { return _obstacleAvoidanceType; }
    void SetObstacleAvoidanceType(Platform::ObstacleAvoidanceType value) { _obstacleAvoidanceType = value; }
    const std::shared_ptr<IPathGenerator>& PathGenerator() const { return _pathGenerator; }

    /// The object's agent; when there is none and creation is asked, the object's navigation
    /// obstacle is switched off and an agent is added. Null otherwise.
    NavMeshCharacterAgent* GetAgent(Platform::GameObject& sceneObject, bool createIfNotExists);
    /// The character's agent, or its object's (stored into the character).
    NavMeshCharacterAgent* GetAgent(INavMeshCharacter& character, bool createIfNotExists);
    void SetupAgent(NavMeshCharacterAgent& agent) const;
    /// A routine the caller steps once a frame until it ends; the character walks at `speed`
    /// (0 or less: its own).
    NavMeshCharacterAgent::Routine MoveCharacterToRoutine(INavMeshCharacter& character, Platform::Vector3 point, float speed);
    /// The same move, fire and forget.
    void MoveCharacterTo(INavMeshCharacter& character, Platform::Vector3 point, float speed);
    /// Drops the generator's obstacles when it keeps any.
    void ResetObstacles();

protected:
    std::unique_ptr<Platform::Component> Clone() const override;

private:
    bool _enableKinematicWhenMove = false;
    Platform::ObstacleAvoidanceType _obstacleAvoidanceType = Platform::ObstacleAvoidanceType::High;
    std::shared_ptr<IPathGenerator> _pathGenerator;
};

}  // namespace Game
