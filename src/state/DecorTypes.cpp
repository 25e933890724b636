/*
 * Holds one name table per decoration enumeration and answers two kinds of question from it: the
 * name of a value, and the list of members in table order. The tables are constant; the lists are
 * built from them once, on first use.
 */
#include "state/DecorTypes.h"

#include "state/EnumNames.h"

namespace Game {

namespace {

#define GAME_DECOR_NAME_ENTRY(name, value) {RedecorCategoryType::name, #name},
#define GAME_DECOR_COUNT_ENTRY(name, value) +1
// The size is the member list expanded to 0 +1 +1 and so on, one +1 per entry, so a member added
// to the list macro reaches this table without another edit.
constexpr EnumNames::Table<RedecorCategoryType, 0 GAME_REDECOR_CATEGORY_TYPES(GAME_DECOR_COUNT_ENTRY)> CategoryNames{
    {GAME_REDECOR_CATEGORY_TYPES(GAME_DECOR_NAME_ENTRY)}};
#undef GAME_DECOR_NAME_ENTRY
#undef GAME_DECOR_COUNT_ENTRY

using D = DecorationCategoryType;
// Written by hand, unlike the table above: a new member needs a row here and a larger count. Row
// order is what AllDecorationCategoryTypes returns, hence Special_All second, as declared.
constexpr EnumNames::Table<D, 16> DecorationNames{{
    {D::None, "None"}, {D::Special_All, "Special_All"}, {D::TableDecor, "TableDecor"}, {D::WallDecor, "WallDecor"},
    {D::Flowers_S, "Flowers_S"}, {D::FloorDecor, "FloorDecor"}, {D::Hobby, "Hobby"}, {D::Media, "Media"},
    {D::Magnets, "Magnets"}, {D::Music, "Music"}, {D::Tech, "Tech"}, {D::Bathroom, "Bathroom"},
    {D::Childroom, "Childroom"}, {D::Kitchen, "Kitchen"}, {D::BigFloorItems, "BigFloorItems"},
    {D::BigWallItems, "BigWallItems"},
}};

// The value 3 has no row, so its name comes out as "3".
constexpr EnumNames::Table<RedecorObjectTier, 4> TierNames{{
    {RedecorObjectTier::Tier1, "Tier1"},
    {RedecorObjectTier::Tier2, "Tier2"},
    {RedecorObjectTier::Tier3, "Tier3"},
    {RedecorObjectTier::Tier4, "Tier4"},
}};

template <class E, std::size_t N>
std::vector<E> Members(const EnumNames::Table<E, N>& names) {
    std::vector<E> all;
    all.reserve(N);
    for (const auto& [member, name] : names) all.push_back(member);
    return all;
}

}  // namespace

std::string DecorTypeNames::Name(RedecorCategoryType type) { return EnumNames::Name(CategoryNames, type); }
std::string DecorTypeNames::Name(DecorationCategoryType type) { return EnumNames::Name(DecorationNames, type); }
std::string DecorTypeNames::Name(RedecorObjectTier tier) { return EnumNames::Name(TierNames, tier); }

const std::vector<RedecorCategoryType>& DecorTypeNames::AllRedecorCategoryTypes() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const auto all = Members(CategoryNames);
    return all;
}

const std::vector<DecorationCategoryType>& DecorTypeNames::AllDecorationCategoryTypes() {
    static const auto all = Members(DecorationNames);
    return all;
}

}  // namespace Game
