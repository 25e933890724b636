#pragma once
// The run-time description of a level to load: its id (also the key of its scene), kind, and
// what came with it (a mission's renovation settings, a contest's room).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "state/LevelType.h"
#include "state/LiveOpsEvent.h"
#include "state/MissionsData.h"

namespace Game {

using LiveOpsEventPtr = std::shared_ptr<const LiveOpsEvent>;

/// A level belongs to a contest exactly when it carries one (not by its type).
class LevelSettings {
public:
    /// Everything empty.
    LevelSettings() = default;
    LevelSettings(std::string id, std::int32_t size, LevelType type);
    /// A mission or house level: size 3, Default; the settings may be none.
    LevelSettings(std::string id, std::shared_ptr<const RenovationLevelSettings> renovation);
    /// A contest's room: id = the room name, size 3, LiveOpsLevel.
    explicit LevelSettings(LiveOpsEventPtr liveOpsEvent);
    static LevelSettings CreateForLiveOps(std::string id, std::int32_t size, LevelType type);

    const std::string& Id() const { return _id; }
    const std::string& Scene() const { return _id; }
    std::int32_t Size() const { return _size; }
    const std::vector<std::string>& Targets() const { return _targets; }
    Game::LevelType Type() const { return _type; }
    void SetType(Game::LevelType type) { _type = type; }
    const std::string& CustomerID() const { return _customerId; }
    void SetCustomerID(std::string id) { _customerId = std::move(id); }
    const std::shared_ptr<const RenovationLevelSettings>& Renovation() const { return _renovation; }
    void SetRenovation(std::shared_ptr<const RenovationLevelSettings> renovation) { _renovation = std::move(renovation); }
    const LiveOpsEventPtr& LiveOpsEvent() const { return _liveOpsEvent; }
    bool IsLiveOps() const { return _liveOpsEvent != nullptr; }

private:
    std::string _id;
    std::int32_t _size = 0;
    std::vector<std::string> _targets;
    Game::LevelType _type = Game::LevelType::Default;
    std::string _customerId;
    std::shared_ptr<const RenovationLevelSettings> _renovation;
    LiveOpsEventPtr _liveOpsEvent;
};

}  // namespace Game
