#pragma once
// The ids of the content bundles; a member's name is also the bundle's asset-service key.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Game {

enum class BundleID : std::int32_t {
    Unknown = 0,
    Local = 1,
    Music = 2,
    Redecor_1 = 10,
    Redecor_2 = 11,
    Redecor_3 = 12,
    Redecor_4 = 13,
    Redecor_5 = 14,
    Redecor_6 = 15,
    Redecor_7 = 16,
    Decor_1 = 30,
    Event_1 = 50,
    Scenes_1 = 70,
};

/// The member's name ("Redecor_3"), or the number for a value without one.
std::string ToString(BundleID id);
/// By member name or number.
std::optional<BundleID> ParseBundleID(std::string_view text);

}  // namespace Game
