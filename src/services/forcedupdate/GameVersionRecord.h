#pragma once
// What one platform's build must be to stay playable.
#include <cstdint>
#include <optional>

#include "framework/records/Version.h"

namespace Wendax {

struct GameVersionRecord {
    /// The version the store offers; without it nothing is locked.
    std::optional<Version> ActualVersion;
    /// When present, only builds older than it are locked.
    std::optional<Version> MinVersion;
    /// When present, only players whose level number is at least this are locked.
    std::optional<std::int32_t> Level;
};

}  // namespace Wendax
