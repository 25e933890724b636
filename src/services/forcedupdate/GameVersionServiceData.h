#pragma once
// The version record of the forced-update check: one record per platform name.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "services/forcedupdate/GameVersionRecord.h"

namespace Wendax {

/// Text form (the server's reply and the cached preference):
///   {"Platforms": {"android": {"ActualVersion": "1.5.0", "MinVersion": "1.3", "Level": 20}, "*": {...}}}
/// Member names match whatever their case; platform names are taken as written; unknown members
/// are ignored; versions have two to four numeric parts; null stands for a missing value.
struct GameVersionServiceData {
    /// None when the text has no Platforms.
    std::optional<std::map<std::string, GameVersionRecord>> Platforms;

    /// None for empty text or the literal null. SerializationException for text that is not a
    /// version record (malformed JSON, wrong kinds, versions that do not parse, levels out of range).
    static std::optional<GameVersionServiceData> FromJson(std::string_view text);
};

}  // namespace Wendax
