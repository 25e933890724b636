#pragma once
// The registry of missions handlers by kind, and the missions as the game controller, the map
// and the level HUD reach them (IMissionsFlow); the map missions handler is the only kind.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/GameFlowLinks.h"
#include "narrative/missions/GlobalMissionsHandler.h"

namespace Game {

/// One per process, installed as the missions link; each build of the game layer registers its
/// handler and its tear-down deinitialises the manager. Main thread.
class MissionsManager final : public IMissionsFlow {
public:
    /// `map` gives the map handlers the running build's map controller.
    explicit MissionsManager(GlobalMissionsHandler::MapSource map = {});
    ~MissionsManager() override;

    /// The installed missions link, when it is a manager; else null.
    static MissionsManager* Current();

    /// Registers the handler under its kind; DuplicateKeyException for a second one of a kind.
    void AddHandler(std::unique_ptr<MissionsHandler> handler);
    /// Drops the handler registered under the handler's kind.
    void RemoveHandler(const MissionsHandler& handler);
    /// The handler of the kind when it is a T, else null; KeyNotFoundException for a kind not
    /// registered.
    template <class T>
    T* GetHandler(MissionsHandlerType handlerType) const {
        return dynamic_cast<T*>(&Registered(handlerType));
    }
    /// The map missions handler; null while there is none.
    Game::GlobalMissionsHandler* GetGlobalMissionsHandler() const;

    // IMissionsFlow.
    /// Loads the characters, mission views and mission descriptions libraries (a missing one is
    /// logged once) and registers a map missions handler over the record.
    void AddGlobalMissionsHandler(MissionsData& data, const MissionsSettings& settings) override;
    std::int32_t CompletedMissionsCount() const override;
    const Mission* GetDefaultMapObjectActiveMission() const override;
    const Mission* GetMapObjectActiveMission(const std::string& mapObjectId) const override;
    std::vector<const Mission*> GetMapActiveMissions() const override;
    const Mission* GetMapFirstActiveMission() const override;
    const MapObjectMissionConfig* GetMapObjectMissionConfig(const Mission& mission) const override;
    std::int32_t GetMapObjectMissionsCount(const std::string& mapObjectId) const override;
    std::int32_t GetMapObjectCompletedMissionsCount(const std::string& mapObjectId) const override;
    bool IsPredefinedMissionsCompleted() const override;
    std::int32_t GetNewMissionsCount() const override;
    void SyncUnlockedMissions() override;
    void ViewMission(const Mission& mission) override;
    std::string GetMissionIcon(const Mission& mission) const override;
    std::string GetMissionShortDescription(const Mission& mission) const override;
    /// Every handler, in registration order.
    void CompleteMissionGoal(MissionType type, const std::string& source, std::int32_t value) override;
    bool IsMapObjectCompleted(const std::string& mapObjectId) const override;
    Platform::Event<const Mission&>& MissionAdded() override { return _missionAdded; }
    /// Removes every handler.
    void Deinit() override;

    /// Raised for each mission a handler completes; survives the handlers' rebuilds.
    Platform::Event<>& MissionCompleted() { return _missionCompleted; }

private:
    struct Entry {
        std::unique_ptr<MissionsHandler> handler;
        Platform::Subscription added;
        Platform::Subscription completed;
    };

    MissionsHandler& Registered(MissionsHandlerType handlerType) const;

    GlobalMissionsHandler::MapSource _map;
    /// In registration order.
    std::vector<Entry> _handlers;
    Platform::Event<const Mission&> _missionAdded;
    Platform::Event<> _missionCompleted;
};

}  // namespace Game
