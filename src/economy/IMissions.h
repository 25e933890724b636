#pragma once
// What the economy asks of missions and narrative.
#include <cstdint>
#include <string>

#include "platform/core/Event.h"

namespace Game {

/// The map missions handler. Main thread.
class IMissionsHandler {
public:
    virtual ~IMissionsHandler() = default;
    /// The saved number of completed missions.
    virtual std::int32_t CompletedMissionsCount() const = 0;
    /// Raised when a mission's goal is reached, before its rewards are given.
    virtual Platform::Event<>& MissionCompleted() = 0;
    /// With an empty id unlocks the next mission; with an id does nothing.
    virtual void TryUnlockMission(const std::string& missionId) = 0;
};

/// The narrative controller. Main thread.
class INarrative {
public:
    virtual ~INarrative() = default;
    /// In the saved set of completed narrative actions.
    virtual bool IsNarrativeActionCompleted(const std::string& id) const = 0;
    /// Completed since the game started (the in-memory set).
    virtual bool IsNarrativeActionCompletedInSession(const std::string& id) const = 0;
};

}  // namespace Game
