#pragma once
// Tells the grass shader where the objects that bend the grass stand.
#include <array>
#include <memory>
#include <optional>
#include <set>

#include "economy/MultiInstanceBehaviourPlaceholder.h"
#include "platform/math/Vector4.h"
#include "platform/scene/Component.h"

namespace Game {

/// An object that bends the grass, at the world position of its transform.
class GrassAgent : public MultiInstanceBehaviourPlaceholder<GrassAgent> {};

/// Every frame publishes up to ArraySize agents' positions, each raised by one unit, as the
/// global shader values "_NumberOfGrassAgents" and "_Positions". The agents are the instance
/// registry's set, taken when the component is created; no set counts as an empty one, so the
/// count is 0 and "_Positions" is left alone. Nothing creates agents: the game does not use it.
/// Main thread.
class Grass : public Platform::Component {
public:
    static constexpr int ArraySize = 64;

    Grass();
    Grass(const Grass& other);

    /// The agents it publishes (what the registry gave when it was created, unless set since).
    const std::optional<std::set<GrassAgent*>>& Agents() const { return _agents; }
    /// Hands it a set of agents kept elsewhere; the agents must outlive it or be taken back.
    void SetAgents(std::optional<std::set<GrassAgent*>> agents) { _agents = std::move(agents); }

protected:
    void Awake() override { _agents = MultiInstanceBehaviourPlaceholder<GrassAgent>::GetInstances(); }
    void Update() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Grass>(*this); }

private:
    std::optional<std::set<GrassAgent*>> _agents;
    int _numberOfGrassAgentsId;
    int _positionsId;
    std::array<Platform::Vector4, ArraySize> _positions{};
};

}  // namespace Game
