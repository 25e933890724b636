/*
 * Converts bundle ids to text and back through one shared table, so both directions agree on the
 * spelling.
 */
#include "assets/BundleID.h"

#include "state/EnumNames.h"

namespace Game {
namespace {

// The 13 is the number of rows: a new id needs its own row and a higher count, or it has no name
// here.
constexpr EnumNames::Table<BundleID, 13> Names = {{
    {BundleID::Unknown, "Unknown"},
    {BundleID::Local, "Local"},
    {BundleID::Music, "Music"},
    {BundleID::Redecor_1, "Redecor_1"},
    {BundleID::Redecor_2, "Redecor_2"},
    {BundleID::Redecor_3, "Redecor_3"},
    {BundleID::Redecor_4, "Redecor_4"},
    {BundleID::Redecor_5, "Redecor_5"},
    {BundleID::Redecor_6, "Redecor_6"},
    {BundleID::Redecor_7, "Redecor_7"},
    {BundleID::Decor_1, "Decor_1"},
    {BundleID::Event_1, "Event_1"},
    {BundleID::Scenes_1, "Scenes_1"},
}};

}  // namespace

std::string ToString(BundleID id) { return EnumNames::Name(Names, id); }

std::optional<BundleID> ParseBundleID(std::string_view text) { return EnumNames::Parse(Names, text); }

}  // namespace Game
