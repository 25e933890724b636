#pragma once
// The analytics context of one reward grant.
#include <optional>
#include <string>

#include "platform/data/JsonValue.h"

namespace Game {

/// `placement` goes with every currency change and event of the grant; `extra` (an object) is
/// merged into the event of kinds that send one.
struct EntityAnalyticsData {
    std::string placement;
    std::optional<Platform::JsonValue> extra;
};

}  // namespace Game
