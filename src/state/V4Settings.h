#pragma once
// The gem-priced fourth furniture variant (hub block "_v4Settings", also a remote document of
// its own).
#include <cstdint>
#include <vector>

#include "platform/data/RecordCodec.h"
#include "state/ProjectType.h"
#include "state/ResourceValue.h"

namespace Game {

class V4Settings {
public:
    bool Enabled = true;
    /// The first level number that offers it.
    std::int32_t StartLevel = 5;
    ResourceValue V4Price{Currency::Gems, 1};
    /// Decoration category types of pins that never offer it.
    std::vector<std::int32_t> PinBlackList;
    std::vector<ProjectType> ProjectsBlackList;

    /// Enabled, neither the pin nor the project black-listed, and the save's completed levels
    /// at least StartLevel - 1 (none completed without a save).
    bool IsEnabledV4(std::int32_t pinType, ProjectType projectType) const;
    bool IsEnabledV4(std::int32_t pinType, ProjectType projectType, std::int32_t completedLevelsCount) const;

    static void Describe(Platform::Members<V4Settings>& m);
};

}  // namespace Game

PLATFORM_EXTERN_RECORD_CODEC(Game::V4Settings);
