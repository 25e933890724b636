#pragma once
// Moves a character to a point on the navigation mesh: it checks that a path exists, lets the
// engine agent drive the position, turns the character smoothly towards its direction of travel,
// crosses off-mesh links itself in a straight line and rescues a character that got stuck.
// Main thread; on the character's object, beside the engine agent.
//
// While a move runs the character's obstacle is off, its rigid body may be kinematic and it faces
// its direction of travel; finalising restores all of that and calls Stay(). A move ends by
// arrival, a missing path, the stuck rescue's warp or StopMoving; a routine move nested in a
// caller's routine ends with the caller, and then nothing is finalised.
#include <functional>
#include <memory>

#include "platform/math/Vector3.h"
#include "platform/navigation/NavMeshTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/RigidBody.h"

namespace Game {

class INavMeshCharacter;
class IPathGenerator;

class NavMeshCharacterAgent : public Platform::Component {
public:
    /// Per second: how fast the shown direction follows the wanted one.
    static constexpr float RotationSpeed = 8.0f;
    /// A routine step: true while it runs on (call it again next frame), false once it ended.
    using Routine = std::function<bool()>;

    bool EnableKinematicWhenMove() const { return _enableKinematicWhenMove; }
    void SetEnableKinematicWhenMove(bool value) { _enableKinematicWhenMove = value; }
    Platform::ObstacleAvoidanceType ObstacleAvoidanceType() const { return _obstacleAvoidanceType; }
    /// Also sets the engine agent's.
    void SetObstacleAvoidanceType(Platform::ObstacleAvoidanceType value);
    /// True while a move started by MoveTo runs.
    bool IsAIMoving() const { return static_cast<bool>(_moveRoutine); }

    /// Stops any move and starts one to the point. A speed of 0 or less is the character's own;
    /// a multiplier other than 1 scales it.
    void MoveTo(std::shared_ptr<IPathGenerator> pathGenerator, Platform::Vector3 point, float speed, float speedMultiplier);
    /// The same move as a routine the caller steps once a frame from its own; its first step
    /// stops any move. It is not kept: IsAIMoving stays false and StopMoving does not reach it.
    Routine MoveToRoutine(std::shared_ptr<IPathGenerator> pathGenerator, Platform::Vector3 point, float speed,
                          float speedMultiplier);
    /// Stops the kept move, if any, and finalises the movement.
    void StopMoving();
    void Warp(Platform::Vector3 point);
    /// Drops the agent's path, faces along the offset and lets the engine agent move by it.
    void StepMove(Platform::Vector3 offset);

    // Facing.
    /// Horizontal and normalised; zero for a (nearly) vertical or zero vector.
    void SetTargetDirection(Platform::Vector3 vector);
    /// Moves the shown direction a step towards the target and turns the object along it.
    void UpdateDirection();
    void ResetDirection();
    Platform::Vector3 TargetDirection() const { return _targetDirection; }
    Platform::Vector3 Direction() const { return _direction; }

    /// Null before Awake found or was given one.
    Platform::NavMeshAgent* Agent() const { return _agent.Get(); }
    void SetAgent(Platform::NavMeshAgent* agent) { _agent = agent; }
    Platform::NavMeshObstacle* AgentObstacle() const { return _agentObstacle.Get(); }
    void SetAgentObstacle(Platform::NavMeshObstacle* obstacle) { _agentObstacle = obstacle; }

protected:
    std::unique_ptr<Platform::Component> Clone() const override;
    void Awake() override;
    void OnDisable() override;

private:
    struct Move;
    static float ResolveSpeed(const INavMeshCharacter* character, float speed, float multiplier);
    Routine MakeMove(std::shared_ptr<IPathGenerator> pathGenerator, Platform::Vector3 point, float speed, float multiplier);
    bool BeginMove(Move& move);
    bool StepMoveFrame(Move& move);
    Routine CrossLink();
    void BeginMovement(float multiplier);
    void FinalizeMovement(float multiplier);
    void SetObstacleEnabled(bool enabled);

    bool _enableKinematicWhenMove = false;
    Platform::ObstacleAvoidanceType _obstacleAvoidanceType = Platform::ObstacleAvoidanceType::High;
    Platform::ObjectRef<Platform::NavMeshAgent> _agent;
    Platform::ObjectRef<Platform::NavMeshObstacle> _agentObstacle;
    INavMeshCharacter* _character = nullptr;  // a component of this object
    Platform::ObjectRef<Platform::Rigidbody> _rigidbody;
    bool _isKinematicRigidbody = false;
    bool _kinematicChanged = false;  // this move's begin made the body kinematic
    Platform::RoutineHandle _moveRoutine;
    Platform::Vector3 _targetDirection;
    Platform::Vector3 _direction;
};

}  // namespace Game
