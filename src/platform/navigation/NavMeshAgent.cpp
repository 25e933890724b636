/*
 * Ties a scene object to an agent slot in the navigation world of its surface. Bind registers the
 * agent with the surface and creates the slot, Unbind undoes both, and the other calls reach the
 * world through that slot. BeforeStep hands outside moves of the object to the world, and
 * AfterStep writes the agent's position back to the transform. Both keep _synced, the last
 * position the two sides agreed on, which tells an outside move from the agent's own.
 */
#include "platform/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/NavMeshWorld.h"
#include "platform/scene/Transform.h"

namespace Platform {

namespace {
// Closer than this the object has not been moved by anyone but the agent.
constexpr float CarryThreshold = 1e-4f;
}  // namespace

NavMeshAgent::~NavMeshAgent() { Unbind(); }

// Copies the configuration but not the surface, slot or destination: a slot belongs to one agent,
// so the copy has to bind for itself.
std::unique_ptr<Component> NavMeshAgent::Clone() const {
    auto copy = std::make_unique<NavMeshAgent>();
    copy->_settings = _settings;
    copy->_updatePosition = _updatePosition;
    copy->_updateRotation = _updateRotation;
    return copy;
}

void NavMeshAgent::OnEnable() { Bind(); }

void NavMeshAgent::OnDisable() { Unbind(); }

bool NavMeshAgent::Bind() {
    // Makes repeated calls harmless, so SetDestination, Warp and CalculatePath can retry a binding
    // that found no surface in OnEnable.
    if (_surface) return true;
    if (!IsActiveAndEnabled()) return false;
    NavMeshSurface* surface = NavMeshSurface::Find(GetGameObject());
    if (!surface) return false;
    _surface = surface;
    surface->_agents.push_back(this);
    _synced = GetTransform().Position();
    // Not baked yet: the slot waits, unplaced, and the bake places it.
    _slot = surface->_world->CreateAgent(_synced, _settings);
    return true;
}

void NavMeshAgent::Unbind() {
    if (!_surface) return;
    auto& agents = _surface->_agents;
    // Leaves no pointer to this agent in the surface's list, which matters when the destructor is
    // the caller.
    agents.erase(std::remove(agents.begin(), agents.end(), this), agents.end());
    _surface->_world->DestroyAgent(_slot);
    _surface = nullptr;
    _slot = -1;
}

void NavMeshAgent::PushSettings() {
    if (!_surface) return;
    _surface->_world->SetAgentParams(_slot, _settings);
}

// Being bound is not enough: a slot created before the bake exists but is not placed.
bool NavMeshAgent::IsOnNavMesh() const { return _surface && _surface->_world->GetAgent(_slot).placed; }

Vector3 NavMeshAgent::Position() const {
    if (!IsOnNavMesh()) return GetTransform().Position();
    return _surface->_world->GetAgent(_slot).position;
}

Vector3 NavMeshAgent::Velocity() const { return _surface ? _surface->_world->GetAgent(_slot).velocity : Vector3{}; }

bool NavMeshAgent::PathPending() const { return _surface && _surface->_world->GetAgent(_slot).pathPending; }

bool NavMeshAgent::HasPath() const { return _surface && _surface->_world->GetAgent(_slot).hasPath; }

float NavMeshAgent::RemainingDistance() const {
    // Infinity while unbound, so a check for a small remaining distance does not take it for an
    // arrival.
    return _surface ? _surface->_world->GetAgent(_slot).remainingDistance : std::numeric_limits<float>::infinity();
}

bool NavMeshAgent::IsOnOffMeshLink() const { return CurrentOffMeshLinkData().valid; }

OffMeshLinkData NavMeshAgent::CurrentOffMeshLinkData() const {
    return _surface ? _surface->_world->GetAgent(_slot).link : OffMeshLinkData{};
}

bool NavMeshAgent::CalculatePath(Vector3 target, NavMeshPath& path) {
    // Cleared first, so a failed call leaves an empty path and not the previous one.
    path.Clear();
    if (!Bind() || !IsOnNavMesh()) return false;
    return _surface->CalculatePath(Position(), target, path);
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!Bind()) return false;
    // Comes before the target is set, as the slot may still be waiting for the bake. CalculatePath
    // has no such step and returns false for an unplaced agent.
    _surface->EnsureBuilt();
    _destination = target;
    return _surface->_world->SetDestination(_slot, target);
}

void NavMeshAgent::ResetPath() {
    if (_surface) _surface->_world->ResetPath(_slot);
}

bool NavMeshAgent::Warp(Vector3 position) {
    if (!Bind()) return false;
    _surface->EnsureBuilt();
    if (!_surface->_world->Warp(_slot, position)) return false;
    // Moves the object at once and renews _synced, or the next BeforeStep would take the gap for
    // an outside move.
    AfterStep();
    return true;
}

void NavMeshAgent::Move(Vector3 offset) {
    if (!_surface) return;
    _surface->_world->Move(_slot, offset);
    AfterStep();
}

void NavMeshAgent::CompleteOffMeshLink() {
    if (!_surface) return;
    _surface->_world->CompleteOffMeshLink(_slot);
    AfterStep();
}

// The agent must be bound, as _surface is used unchecked.
void NavMeshAgent::BeforeStep() {
    const Vector3 position = GetTransform().Position();
    // Compares squares, so the limit is 1e-8: a move of 0.001 gives 1e-6 and is carried over,
    // while a drift of 0.00005 gives 2.5e-9 and is ignored.
    if ((position - _synced).SqrMagnitude() > CarryThreshold * CarryThreshold) {
        _surface->_world->Carry(_slot, position);
        _synced = position;
    }
}

void NavMeshAgent::AfterStep() {
    const NavigationDetail::AgentView view = _surface->_world->GetAgent(_slot);
    // A link holds the agent at its start; whoever crosses it moves the object meanwhile.
    if (_updatePosition && view.placed && !view.link.valid) GetTransform().SetPosition(view.position);
    // Read back from the transform and not taken from the view, because the object may have stayed
    // where it was: position updates can be off, or the agent may be on a link.
    _synced = GetTransform().Position();
}

}  // namespace Platform
