/*
 * Turns level types into text and back through one table, so both directions share the same
 * spellings.
 */
#include "state/LevelType.h"

#include "state/EnumNames.h"

namespace Game {

namespace {

// The count is part of the type, so a new entry must raise it too.
constexpr EnumNames::Table<LevelType, 6> Names{{
    {LevelType::Default, "Default"},
    {LevelType::Vip, "Vip"},
    {LevelType::SpecialEvent, "SpecialEvent"},
    {LevelType::Sorting, "Sorting"},
    {LevelType::LiveOpsLevel, "LiveOpsLevel"},
    {LevelType::House, "House"},
}};

}  // namespace

std::string LevelTypeInfo::Name(LevelType type) { return EnumNames::Name(Names, type); }

std::optional<LevelType> LevelTypeInfo::Parse(std::string_view text) { return EnumNames::Parse(Names, text); }

}  // namespace Game
