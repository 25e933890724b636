/*
 * Walks a character over the navigation mesh, turning it smoothly and carrying it across off-mesh
 * links. MoveTo drives a move itself, while MoveToRoutine returns one for the caller to drive;
 * both rely on MakeMove, whose routine calls BeginMove once and StepMoveFrame on each call until
 * one returns false. FinalizeMovement brings the character, rigidbody and obstacle back to
 * standing, and StopMoving runs it before a new move begins.
 */
#include "map/office/NavMeshCharacterAgent.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <exception>

#include "map/office/INavMeshCharacter.h"
#include "map/office/PathGenerators.h"
#include "platform/core/Console.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/Transform.h"

namespace Game {

using Platform::Vector3;

namespace {

// Within each window of 0.3 seconds the agent must end up at least 0.1 away from where the window
// began, which is about 0.33 units per second.
constexpr float StuckCheckSeconds = 0.3f;
constexpr float StuckDistance = 0.1f;
// Compared with squared lengths, so it stands for a length of 1e-5.
constexpr float MinDirectionSqr = 1e-10f;
constexpr float MinHorizontalLength = 1e-5f;

float FrameSeconds() { return Platform::FrameLoop::Instance().DeltaTime(); }

// The engine's approximate float comparison, against 1.
bool ApproximatelyOne(float value) {
    // Near 1 the tolerance is about 1e-6: 0.9999995 passes as 1, while 1.00001 does not.
    const float tolerance = std::max(1e-6f * std::max(std::abs(value), 1.0f), 8.0f * FLT_TRUE_MIN);
    return std::abs(value - 1.0f) < tolerance;
}

Vector3 Horizontal(Vector3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

// The progress of one move. It is held by shared pointer, so copies of the routine's callable
// continue the same move.
struct NavMeshCharacterAgent::Move {
    std::shared_ptr<IPathGenerator> pathGenerator;
    Vector3 point;
    float speed = 0.0f;
    float multiplier = 1.0f;
    bool begun = false;
    // The last position that yielded a direction; lastCheckPoint below serves the stuck check and
    // advances on its own schedule.
    Vector3 previousPoint;
    Vector3 lastCheckPoint;
    float stuckTimer = 0.0f;
    // 0 until the agent is first found stuck, then 1 for the rest of the move.
    int rescues = 0;
    Routine crossing;
};

std::unique_ptr<Platform::Component> NavMeshCharacterAgent::Clone() const {
    // Only the settings are copied; the agent, rigidbody and character belong to the original's
    // object and are looked up again in Awake.
    auto copy = std::make_unique<NavMeshCharacterAgent>();
    copy->_enableKinematicWhenMove = _enableKinematicWhenMove;
    copy->_obstacleAvoidanceType = _obstacleAvoidanceType;
    return copy;
}

void NavMeshCharacterAgent::Awake() {
    for (Platform::Component* component : GetGameObject().GetComponents<Platform::Component>()) {
        // INavMeshCharacter is not a Component, so the interface is found by a dynamic cast, and
        // the first match is used.
        if (auto* character = dynamic_cast<INavMeshCharacter*>(component)) {
            _character = character;
            break;
        }
    }
    _rigidbody = _character ? _character->Rigidbody() : nullptr;
    if (!_agent) {
        Platform::NavMeshAgent* agent = GetComponent<Platform::NavMeshAgent>();
        _agent = agent ? agent : &GetGameObject().AddComponent<Platform::NavMeshAgent>();
    }
    Platform::NavMeshAgent& agent = *_agent.Get();
    agent.SetAcceleration(100.0f);
    agent.SetStoppingDistance(0.1f);
    if (_character) {
        agent.SetSpeed(_character->AgentSpeed());
        agent.SetRadius(_character->AgentRadius());
        agent.SetHeight(_character->AgentHeight());
    }
    agent.Warp(GetTransform().Position());
    if (!_agentObstacle) _agentObstacle = GetComponent<Platform::NavMeshObstacle>();
}

void NavMeshCharacterAgent::OnDisable() {
    // The routines stopped with the component; a kept handle would claim a move still runs.
    _moveRoutine = {};
}

void NavMeshCharacterAgent::SetObstacleAvoidanceType(Platform::ObstacleAvoidanceType value) {
    // Kept as well as applied, because BeginMove sets it again after a stuck move has turned
    // avoidance off.
    _obstacleAvoidanceType = value;
    if (auto* agent = _agent.Get()) agent->SetObstacleAvoidance(value);
}

float NavMeshCharacterAgent::ResolveSpeed(const INavMeshCharacter* character, float speed, float multiplier) {
    // With speed 0, an AgentSpeed of 2 and a multiplier of 1.5 the result is 3. Without a
    // character a speed of 0 stays 0, and BeginMove then leaves the agent's speed alone.
    if (speed <= 0.0f && character) speed = character->AgentSpeed();
    if (!ApproximatelyOne(multiplier)) speed *= multiplier;
    return speed;
}

void NavMeshCharacterAgent::MoveTo(std::shared_ptr<IPathGenerator> pathGenerator, Vector3 point, float speed,
                                   float speedMultiplier) {
    StopMoving();
    // The speed already contains the multiplier; the multiplier is passed on separately for the
    // character's SetSpeedMultiplier.
    Routine move = MakeMove(std::move(pathGenerator), point, ResolveSpeed(_character, speed, speedMultiplier), speedMultiplier);
    // The move's first part runs now, as a started routine's would; the rest once a frame.
    if (!move()) return;
    // Reached only when work is left, so a move that fails or ends in its first part leaves no
    // handle behind.
    _moveRoutine = StartRoutine(std::move(move));
}

NavMeshCharacterAgent::Routine NavMeshCharacterAgent::MoveToRoutine(std::shared_ptr<IPathGenerator> pathGenerator,
                                                                    Vector3 point, float speed, float speedMultiplier) {
    Platform::ObjectRef<NavMeshCharacterAgent> self(this);
    Routine move;
    return [self, pathGenerator = std::move(pathGenerator), point, speed, speedMultiplier, move]() mutable {
        NavMeshCharacterAgent* agent = self.Get();
        if (!agent || !agent->IsActiveAndEnabled()) return false;
        // The move is made on the first call and not when the routine is created, so it stops
        // whatever is moving at that moment and uses the character's speed at that time.
        if (!move) {
            agent->StopMoving();
            move = agent->MakeMove(pathGenerator, point, ResolveSpeed(agent->_character, speed, speedMultiplier),
                                   speedMultiplier);
        }
        return move();
    };
}

NavMeshCharacterAgent::Routine NavMeshCharacterAgent::MakeMove(std::shared_ptr<IPathGenerator> pathGenerator, Vector3 point,
                                                               float speed, float multiplier) {
    auto move = std::make_shared<Move>();
    move->pathGenerator = std::move(pathGenerator);
    move->point = point;
    move->speed = speed;
    move->multiplier = multiplier;
    // The routine can outlast the component, so it holds an object reference and ends when that or
    // the agent is gone.
    Platform::ObjectRef<NavMeshCharacterAgent> self(this);
    return [self, move]() {
        NavMeshCharacterAgent* agent = self.Get();
        if (!agent || !agent->_agent) return false;
        if (!move->begun) {
            // Set before BeginMove, so a move is begun once at most. The first call then goes
            // straight on to its first frame.
            move->begun = true;
            if (!agent->BeginMove(*move)) return false;
        }
        return agent->StepMoveFrame(*move);
    };
}

bool NavMeshCharacterAgent::BeginMove(Move& move) {
    Platform::NavMeshAgent& agent = *_agent.Get();
    // The obstacle is off while the agent moves, so that the character does not block itself;
    // FinalizeMovement switches it on again.
    SetObstacleEnabled(false);
    agent.SetEnabled(true);
    // Links are crossed by CrossLink and rotation is written by UpdateDirection, so the agent must
    // do neither.
    agent.SetAutoTraverseOffMeshLink(false);
    agent.SetUpdatePosition(true);
    agent.SetUpdateRotation(false);
    agent.SetObstacleAvoidance(_obstacleAvoidanceType);
    if (move.speed > 0.0f) agent.SetSpeed(move.speed);

    std::optional<Platform::NavMeshPath> path;
    try {
        // The path is only checked for presence, and SetDestination below does the steering. A
        // missing generator, an empty result and an exception all end the move before Walk is
        // called.
        if (move.pathGenerator) path = move.pathGenerator->GeneratePath(agent, move.point);
    } catch (const std::exception& error) {
        Platform::Console::LogError(std::string("NavMeshCharacterAgent: the path generator failed: ") + error.what());
        path.reset();
    }
    if (!path) {
        FinalizeMovement(1.0f);
        return false;
    }
    BeginMovement(move.multiplier);
    agent.SetDestination(move.point);
    move.previousPoint = move.lastCheckPoint = agent.Position();
    move.stuckTimer = 0.0f;
    move.rescues = 0;
    return true;
}

bool NavMeshCharacterAgent::StepMoveFrame(Move& move) {
    Platform::NavMeshAgent& agent = *_agent.Get();
    // During a crossing the arrival and stuck checks are skipped, as the transform is moved here
    // and not by the agent.
    if (move.crossing) {
        if (move.crossing()) return true;
        // Crossed: one more frame before the move goes on.
        move.crossing = nullptr;
        return true;
    }
    // A small remaining distance is not enough: while a path is pending or still held, the move
    // goes on.
    if (!agent.PathPending() && !agent.HasPath() && agent.RemainingDistance() < agent.StoppingDistance()) {
        FinalizeMovement(1.0f);
        return false;
    }
    const Vector3 position = agent.Position();
    const Vector3 delta = position - move.previousPoint;
    // previousPoint advances only when the step is long enough, so tiny steps add up: at 4e-6 a
    // frame, the third frame reaches 1.2e-5 and gives a direction.
    if (delta.SqrMagnitude() >= MinDirectionSqr) {
        SetTargetDirection(delta);
        UpdateDirection();
        move.previousPoint = position;
    }
    move.stuckTimer += FrameSeconds();
    if (move.stuckTimer >= StuckCheckSeconds) {
        if (Vector3::Distance(position, move.lastCheckPoint) < StuckDistance) {
            // The first stuck window turns avoidance off so the agent can push through. The
            // second, even if progress came in between, places it at the target and ends the move.
            if (move.rescues == 0) {
                agent.SetObstacleAvoidance(Platform::ObstacleAvoidanceType::None);
                move.rescues = 1;
            } else {
                agent.Warp(move.point);
                FinalizeMovement(1.0f);
                return false;
            }
        }
        move.lastCheckPoint = position;
        move.stuckTimer = 0.0f;
    }
    if (agent.IsOnOffMeshLink()) {
        move.crossing = CrossLink();
        // The first step of the crossing runs in this same frame; a link that completes at once
        // leaves no crossing behind.
        if (!move.crossing()) move.crossing = nullptr;
    }
    return true;
}

NavMeshCharacterAgent::Routine NavMeshCharacterAgent::CrossLink() {
    Platform::NavMeshAgent& agent = *_agent.Get();
    // The character's object is the one moved over the link, while the agent component may sit on
    // another.
    Platform::GameObject& body = _character ? _character->gameObject() : GetGameObject();
    const Vector3 start = body.GetTransform().Position();
    const Vector3 end = agent.CurrentOffMeshLinkData().endPos;
    // A standing agent cannot walk the link: it is completed at once.
    const float duration = agent.Speed() > 0.0f ? Vector3::Distance(start, end) / agent.Speed() : 0.0f;
    SetTargetDirection(end - start);
    Platform::ObjectRef<NavMeshCharacterAgent> self(this);
    Platform::ObjectRef<Platform::GameObject> moved(&body);
    // Shared by copies of the callable, so the time already spent is not lost when the routine is
    // copied.
    auto elapsed = std::make_shared<float>(0.0f);
    return [self, moved, start, end, duration, elapsed]() {
        NavMeshCharacterAgent* owner = self.Get();
        Platform::GameObject* object = moved.Get();
        if (!owner || !object || !owner->_agent) return false;
        // A duration of 0 ends here, before the division below. For a link of length 2 at speed 4
        // the duration is 0.5; frames of 0.2 place the object at 0.4, 0.8 and 1 of the way, and
        // the fourth call completes the link.
        if (!(*elapsed < duration)) {
            owner->_agent.Get()->CompleteOffMeshLink();
            return false;
        }
        *elapsed += FrameSeconds();
        object->GetTransform().SetPosition(start + (end - start) * Platform::Mathf::Clamp01(*elapsed / duration));
        owner->UpdateDirection();
        return true;
    };
}

void NavMeshCharacterAgent::BeginMovement(float multiplier) {
    Platform::Rigidbody* body = _rigidbody.Get();
    if (body && _enableKinematicWhenMove) {
        // The flag is remembered before it is overwritten, so FinalizeMovement can put back the
        // body's own value.
        _isKinematicRigidbody = body->IsKinematic();
        _kinematicChanged = true;
        body->SetIsKinematic(true);
    }
    // Turning starts from the present facing, so the object swings towards its path instead of
    // snapping.
    _direction = GetTransform().Forward();
    if (_character) {
        _character->SetSpeedMultiplier(multiplier);
        _character->Walk();
    }
}

// Also runs when nothing was moving, so each step must do no harm when repeated: Stay may be
// called again, and the path and kinematic flag are touched only when there is something to undo.
void NavMeshCharacterAgent::FinalizeMovement(float multiplier) {
    if (_character) {
        _character->SetSpeedMultiplier(multiplier);
        _character->Stay();
    }
    if (auto* agent = _agent.Get(); agent && agent->HasPath()) agent->ResetPath();
    // Only a flag this move's begin changed goes back; another move's flag stays as it is.
    if (auto* body = _rigidbody.Get(); body && _kinematicChanged) body->SetIsKinematic(_isKinematicRigidbody);
    _kinematicChanged = false;
    _moveRoutine = {};
    SetObstacleEnabled(true);
    ResetDirection();
}

void NavMeshCharacterAgent::StopMoving() {
    if (_moveRoutine) StopRoutine(_moveRoutine);
    FinalizeMovement(1.0f);
}

void NavMeshCharacterAgent::Warp(Vector3 point) {
    // Ends the current move first, so its routine does not go on steering from the new place.
    StopMoving();
    if (auto* agent = _agent.Get()) agent->Warp(point);
}

void NavMeshCharacterAgent::StepMove(Vector3 offset) {
    auto* agent = _agent.Get();
    if (!agent) return;
    // Drops any path, so the agent does not pull against the manual offset.
    agent->ResetPath();
    SetTargetDirection(offset);
    UpdateDirection();
    agent->Move(offset);
}

void NavMeshCharacterAgent::SetTargetDirection(Vector3 vector) {
    if (vector.SqrMagnitude() < MinDirectionSqr) {
        _targetDirection = {};
        return;
    }
    const Vector3 flat = Horizontal(vector);
    const float length = flat.Magnitude();
    // The offset (3, 5, 4) becomes (0.6, 0, 0.8). A purely vertical one gives zero, which leaves
    // no facing to turn to.
    _targetDirection = length <= MinHorizontalLength ? Vector3{} : flat / length;
}

void NavMeshCharacterAgent::UpdateDirection() {
    // Closes a share of the gap each frame: a product of 0.25 covers a quarter of it. The clamp
    // keeps a long frame from overshooting the target.
    _direction = _direction + (_targetDirection - _direction) * Platform::Mathf::Clamp01(FrameSeconds() * RotationSpeed);
    // A direction with (almost) no horizontal length has no facing: the object keeps its own.
    if (Horizontal(_direction).Magnitude() <= MinHorizontalLength) return;
    GetTransform().SetRotation(Platform::Quaternion::LookRotation(Horizontal(_direction), Vector3::up));
}

void NavMeshCharacterAgent::ResetDirection() {
    _targetDirection = {};
    // From a zero direction the first update already points along the target, so a StepMove after
    // a stop faces its offset at once; BeginMovement sets the direction afresh.
    _direction = {};
}

void NavMeshCharacterAgent::SetObstacleEnabled(bool enabled) {
    if (auto* obstacle = _agentObstacle.Get()) obstacle->SetEnabled(enabled);
}

}  // namespace Game
