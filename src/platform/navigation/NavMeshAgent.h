#pragma once
// An agent of its scene's crowd: it walks its object along the navigation mesh to a destination.
// Main thread. Enabling it on an active object puts it into the crowd at the object's position;
// deactivating or disabling it takes it out (its path goes with it). The crowd steps once a frame
// on game time; the object's position follows the agent, its rotation never; moving the object
// carries the agent along. Arriving within the stopping distance drops the path (the remaining
// distance stays readable). Without automatic traversal a link holds the agent at its start until
// CompleteOffMeshLink. The operations are virtual so a scripted agent can stand in for it.
#include <memory>

#include "platform/navigation/NavMeshTypes.h"
#include "platform/scene/Component.h"

namespace Platform {

class NavMeshSurface;

class NavMeshAgent : public Component {
public:
    ~NavMeshAgent() override;

    // Settings.
    virtual float Speed() const { return _settings.speed; }
    virtual void SetSpeed(float value) { Change(&NavMeshAgentSettings::speed, value); }
    virtual float Acceleration() const { return _settings.acceleration; }
    virtual void SetAcceleration(float value) { Change(&NavMeshAgentSettings::acceleration, value); }
    virtual float StoppingDistance() const { return _settings.stoppingDistance; }
    virtual void SetStoppingDistance(float value) { Change(&NavMeshAgentSettings::stoppingDistance, value); }
    virtual float Radius() const { return _settings.radius; }
    virtual void SetRadius(float value) { Change(&NavMeshAgentSettings::radius, value); }
    virtual float Height() const { return _settings.height; }
    virtual void SetHeight(float value) { Change(&NavMeshAgentSettings::height, value); }
    virtual ObstacleAvoidanceType ObstacleAvoidance() const { return _settings.avoidance; }
    virtual void SetObstacleAvoidance(ObstacleAvoidanceType value) { Change(&NavMeshAgentSettings::avoidance, value); }
    virtual bool AutoTraverseOffMeshLink() const { return _settings.autoTraverseOffMeshLink; }
    virtual void SetAutoTraverseOffMeshLink(bool value) { Change(&NavMeshAgentSettings::autoTraverseOffMeshLink, value); }
    virtual bool UpdatePosition() const { return _updatePosition; }
    virtual void SetUpdatePosition(bool value) { _updatePosition = value; }
    /// Kept for callers that set it; the agent never turns its object.
    virtual bool UpdateRotation() const { return _updateRotation; }
    virtual void SetUpdateRotation(bool value) { _updateRotation = value; }

    // State.
    virtual bool IsOnNavMesh() const;
    /// The agent's own position (the object's while it is not on a mesh).
    virtual Vector3 Position() const;
    virtual Vector3 Velocity() const;
    virtual Vector3 Destination() const { return _destination; }
    virtual bool PathPending() const;
    virtual bool HasPath() const;
    /// Along the path to its end; infinite while the path is being computed.
    virtual float RemainingDistance() const;
    virtual bool IsOnOffMeshLink() const;
    virtual OffMeshLinkData CurrentOffMeshLinkData() const;

    // Operations.
    virtual bool CalculatePath(Vector3 target, NavMeshPath& path);
    /// False when no polygon is near the agent or the target.
    virtual bool SetDestination(Vector3 target);
    virtual void ResetPath();
    /// Drops the path and places the agent at the point; false when no polygon is near it.
    virtual bool Warp(Vector3 position);
    /// Moves the agent by the offset along the mesh surface.
    virtual void Move(Vector3 offset);
    virtual void CompleteOffMeshLink();

protected:
    std::unique_ptr<Component> Clone() const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMeshSurface;
    bool Bind();
    void Unbind();
    template <class T>
    void Change(T NavMeshAgentSettings::*member, T value) {
        _settings.*member = value;
        PushSettings();
    }
    void PushSettings();
    void BeforeStep();
    void AfterStep();

    NavMeshAgentSettings _settings;
    bool _updatePosition = true;
    bool _updateRotation = true;

    NavMeshSurface* _surface = nullptr;
    int _slot = -1;
    Vector3 _destination;
    Vector3 _synced;  // the object's position as the agent last left it
};

}  // namespace Platform
