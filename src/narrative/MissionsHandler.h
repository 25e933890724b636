#pragma once
// Missions and narrative as the economy sees them. Until missions are built none is completed,
// no mission unlocks and no narrative action is done.
#include "economy/IMissions.h"

namespace Game {

class MissionsHandler final : public IMissionsHandler {
public:
    std::int32_t CompletedMissionsCount() const override;
    Platform::Event<>& MissionCompleted() override { return _missionCompleted; }
    void TryUnlockMission(const std::string&) override;

private:
    Platform::Event<> _missionCompleted;
};

class NarrativeController final : public INarrative {
public:
    bool IsNarrativeActionCompleted(const std::string&) const override;
    bool IsNarrativeActionCompletedInSession(const std::string&) const override;
};

}  // namespace Game
