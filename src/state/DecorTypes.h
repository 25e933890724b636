#pragma once
// The decoration model's kinds that records and settings store: rarity tiers, furniture category
// types, decoration slot category types. Stored as their numbers.
#include <cstdint>
#include <string>
#include <vector>

namespace Game {

/// No tier has the value 3.
enum class RedecorObjectTier : std::int32_t { Tier1 = 0, Tier2 = 1, Tier3 = 2, Tier4 = 4 };

// Furniture category types in declaration order: Floor and Wall come second; 102 to 109 are unused.
#define GAME_REDECOR_CATEGORY_TYPES(X)                                                                                    \
    X(None, 0) X(Floor, 100) X(Wall, 101) X(Carpet, 2) X(Curtains1, 3) X(Curtains2, 4) X(Curtains4, 5) X(Shelf1, 6)       \
    X(Shelf2, 7) X(Shelf4, 8) X(Door, 9) X(Unused_SingleBed, 10) X(Unused_DoubleBed, 11) X(Table, 12) X(EndTable, 13)     \
    X(CoffeeTable, 14) X(Nightstand, 15) X(Chair, 16) X(Poof, 17) X(Stool, 18) X(Sofa, 19) X(SofaLeft, 20)                 \
    X(SofaRight, 21) X(FloorLight, 22) X(TableLight, 23) X(Rack1, 24) X(Rack2, 25) X(Rack4, 26) X(Dresser, 27)            \
    X(TVStand, 28) X(FloorDecor, 29) X(WallDecor, 30) X(Windows1, 31) X(Windows2, 32) X(Windows4, 33) X(Bathtubs, 34)     \
    X(Washstands, 35) X(Toilets, 36) X(Mirrors, 37) X(Washing_machine, 38) X(Unused_Tutorial_Cupboard, 39) X(Fridges, 40) \
    X(Kitchen_Stoves, 41) X(Kitchen_Sinks, 42) X(Kitchen_Comode, 43) X(Kitchen_Cupboard, 44) X(Kitchen_Closet, 45)         \
    X(BarStool, 46) X(OfficeChair, 47) X(OfficeTable, 48) X(Fireplace, 49) X(Unused, 50) X(Kitchen_Corner_Top, 51)        \
    X(Kitchen_Corner_Bottom, 52) X(Hood, 53) X(Wardrobe1, 54) X(Wardrobe2, 55) X(SingleBedBase, 56) X(DoubleBedBase, 57)  \
    X(BunkBedBase, 58) X(SingleBedSheets, 59) X(DoubleBedSheets, 60) X(BedPillows, 61) X(Comode_Bed, 62)                  \
    X(SofaPillows, 63) X(TV, 64) X(Art_Stash, 65) X(Serw_stash, 66) X(Threads_Roll_V1, 67) X(Threads_Roll_V2, 68)         \
    X(Threads_Roll_H1, 69) X(Threads_Roll_H2, 70) X(Threads_Roll_Small, 71) X(Stand_Vinil_Wall, 72)                       \
    X(Stand_Vinil_Floor_Box, 73) X(Stand_Vinil_Floor, 74) X(Stand_Diskette, 75) X(Stand_Cassette, 76)                     \
    X(Stand_Strips, 77) X(Stair_L, 78) X(Stair_M, 79) X(Handrail_L, 80) X(Handrail_M, 81) X(Handrail_Corner, 82)          \
    X(ConferenceTable, 83) X(BarCounter, 84) X(Jacuzzi, 85) X(BilliardTable, 86) X(Grill, 87) X(DividingCabinet, 88)      \
    X(KidsChair, 89) X(KidsBed, 90) X(Cribs, 91) X(Piano, 92) X(KidsDresser, 93) X(WallPanel, 94) X(KidsCarpet, 95)       \
    X(KidsTableLight, 96) X(KidsRack1, 97) X(KidsRack2, 98) X(KidsRack4, 99) X(KidsFloorLight, 110) X(KidsShelf1, 111)    \
    X(KidsShelf2, 112) X(KidsShelf4, 113) X(ClimbingWall, 114) X(BigTrees, 115) X(KidsDecor, 116) X(FridgeSoda, 117)      \
    X(Fence, 118) X(CakeShowcase, 119) X(Podium, 120) X(Bushes, 121) X(Special_All, 1000)

#define GAME_DECOR_ENUM_MEMBER(name, value) name = value,
/// `Special_All` stands for any category wherever an operation takes a category type.
enum class RedecorCategoryType : std::int32_t { GAME_REDECOR_CATEGORY_TYPES(GAME_DECOR_ENUM_MEMBER) };

/// Decoration slot categories; `Special_All` stands for any category.
enum class DecorationCategoryType : std::int32_t {
    None = 0, Special_All = 100, TableDecor = 1, WallDecor = 2, Flowers_S = 3, FloorDecor = 4, Hobby = 5, Media = 6,
    Magnets = 7, Music = 8, Tech = 9, Bathroom = 10, Childroom = 11, Kitchen = 12, BigFloorItems = 13, BigWallItems = 14,
};
#undef GAME_DECOR_ENUM_MEMBER

class DecorTypeNames {
public:
    /// Member names, or the number for a value without one.
    static std::string Name(RedecorCategoryType type);
    static std::string Name(DecorationCategoryType type);
    static std::string Name(RedecorObjectTier tier);
    /// Every member in declaration order.
    static const std::vector<RedecorCategoryType>& AllRedecorCategoryTypes();
    static const std::vector<DecorationCategoryType>& AllDecorationCategoryTypes();
};

}  // namespace Game
