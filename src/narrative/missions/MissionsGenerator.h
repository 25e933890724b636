#pragma once
// The authoring tool that fills the random-missions table of the missions settings from the
// mission descriptions library. The game never calls it.
#include <string>
#include <vector>

#include "state/MissionsSettings.h"

namespace Game {

class MissionDescriptionsLibrary;

class MissionsGenerator {
public:
    /// One entry per id, in order ("<id>_rnd_mission", its fixed owner, the office's ten room
    /// missions for "w0_office" or else the owner's descriptions, one mission reward with an empty
    /// id), the seven-step level sequence over the room projects (recipes of every default task
    /// with wallpapers) and an active limit of 3. InvalidOperationException for an owner the
    /// library has no descriptions for.
    static RandomMissionsSettings BuildRandomMissions(const std::vector<std::string>& objectIds,
                                                      const MissionDescriptionsLibrary& descriptions);
    /// Replaces the settings' random missions with BuildRandomMissions.
    static void GenerateRandomMissions(MissionsSettings& settings, const std::vector<std::string>& objectIds,
                                       const MissionDescriptionsLibrary& descriptions);
};

}  // namespace Game
