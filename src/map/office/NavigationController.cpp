/*
 * Connects characters with the agents that walk them. A move request first finds or creates the
 * agent, then copies this controller's settings onto it, and finally hands it the shared path
 * generator together with the point and speed. Both kinds of move follow that order and differ in
 * who steps the result, the agent itself or the caller.
 */
#include "map/office/NavigationController.h"

#include "map/office/INavMeshCharacter.h"
#include "map/office/PathGenerators.h"
#include "platform/navigation/NavMeshObstacle.h"

namespace Game {

NavigationController::NavigationController() : _pathGenerator(std::make_shared<SimplePathGenerator>()) {}

std::unique_ptr<Platform::Component> NavigationController::Clone() const {
    // The copy keeps the path generator its own constructor made, so the two controllers do not
    // share one.
    auto copy = std::make_unique<NavigationController>();
    copy->_enableKinematicWhenMove = _enableKinematicWhenMove;
    copy->_obstacleAvoidanceType = _obstacleAvoidanceType;
    return copy;
}

NavMeshCharacterAgent* NavigationController::GetAgent(Platform::GameObject& sceneObject, bool createIfNotExists) {
    if (auto* agent = sceneObject.GetComponent<NavMeshCharacterAgent>()) return agent;
    if (!createIfNotExists) return nullptr;
    // The character's own obstacle would carve the mesh under it.
    if (auto* obstacle = sceneObject.GetComponent<Platform::NavMeshObstacle>()) obstacle->SetEnabled(false);
    return &sceneObject.AddComponent<NavMeshCharacterAgent>();
}

NavMeshCharacterAgent* NavigationController::GetAgent(INavMeshCharacter& character, bool createIfNotExists) {
    if (auto* agent = character.CharacterAgent()) return agent;
    NavMeshCharacterAgent* agent = GetAgent(character.gameObject(), createIfNotExists);
    // Stores the result even when it is null, which happens if the object has no agent and
    // creation was not asked for; the next call then searches the object again.
    character.SetCharacterAgent(agent);
    return agent;
}

void NavigationController::SetupAgent(NavMeshCharacterAgent& agent) const {
    agent.SetEnableKinematicWhenMove(_enableKinematicWhenMove);
    agent.SetObstacleAvoidanceType(_obstacleAvoidanceType);
}

NavMeshCharacterAgent::Routine NavigationController::MoveCharacterToRoutine(INavMeshCharacter& character,
                                                                            Platform::Vector3 point, float speed) {
    NavMeshCharacterAgent* agent = GetAgent(character, true);
    // Creation was asked for, so the agent is not null. The settings are applied now, when the
    // routine is made, and not at its first step.
    SetupAgent(*agent);
    return agent->MoveToRoutine(_pathGenerator, point, speed, 1.0f);
}

void NavigationController::MoveCharacterTo(INavMeshCharacter& character, Platform::Vector3 point, float speed) {
    NavMeshCharacterAgent* agent = GetAgent(character, true);
    SetupAgent(*agent);
    agent->MoveTo(_pathGenerator, point, speed, 1.0f);
}

void NavigationController::ResetObstacles() {
    if (auto* cache = dynamic_cast<IPathObstaclesCache*>(_pathGenerator.get())) cache->ResetObstacles();
}

}  // namespace Game
