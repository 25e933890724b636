#pragma once
// The event house's proposals: when its scene is made, the pass screen of the event whose house
// this is (until it was shown once), and the bundle offers of every running event that proposes
// offers in this scene, each offer once per component, never one already bought, and at most once
// a run for an event that proposes only once a session.
#include <set>
#include <string>

#include "game/GameFlowLinks.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"

namespace Game {

class GameEvent;

class GameEventProposalsController final : public Platform::Component {
public:
    GameEventProposalsController() = default;
    /// A copy takes the location, not what this one proposed.
    GameEventProposalsController(const GameEventProposalsController& other) : Component(other), _locationType(other._locationType) {}

    IngameLocationType _locationType = IngameLocationType::EventHouse;

    void TryProposeEventOffers(const std::string& eventId);
    const std::set<std::string>& ProposedOffers() const { return _proposedOffers; }
    const std::set<std::string>& SupportedEvents() const { return _supportedEvents; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<GameEventProposalsController>(*this); }
    void Awake() override;
    void OnDestroy() override { _stateChanged.Reset(); }

private:
    std::set<std::string> _supportedEvents;
    std::set<std::string> _proposedOffers;
    Platform::Subscription _stateChanged;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::GameEventProposalsController, "Game.GameEventProposalsController")
