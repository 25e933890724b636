/*
 * Gives item and place tags one spelling each, as compile-time string constants in a class that
 * holds no state. Code can name a single tag through its constant, or go through the whole
 * vocabulary with All for the bare tags and GetAllTagsItems for owned text and value pairs. The
 * element count is part of All's return type, so adding or removing a constant also means changing
 * that number, now 110, and the array behind it.
 */
#pragma once
// The vocabulary of item tags and of the tags places allow: plain strings compared exactly.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

/// A drop-down entry of the editor's tag pickers.
struct TagItem {
    // An owned copy: std::string takes a string_view only by explicit conversion, so a tag
    // constant has to be converted when an entry is built.
    std::string text;
    // Holds the same tag as the text in entries from GetAllTagsItems, so their order by text is
    // also the order by value.
    std::string value;
};

/// Each constant equals its own name.
class KnownTags {
public:
    // The constants are views of string literals, so they stay valid for the whole run and can be
    // kept without copying the characters. Case and underscores count in a comparison:
    // "trash_paper" is a different tag. This one is element 0 of All.
    static constexpr std::string_view Trash_Paper = "Trash_Paper";
    static constexpr std::string_view Trash_Other = "Trash_Other";
    static constexpr std::string_view Trash_Tech = "Trash_Tech";
    static constexpr std::string_view Trash_Textile = "Trash_Textile";
    static constexpr std::string_view Trash_Rubbish = "Trash_Rubbish";
    static constexpr std::string_view Trash_Metal = "Trash_Metal";
    // The one tag here without an underscore, so splitting it at the first underscore yields no
    // prefix.
    static constexpr std::string_view ForHotPoint = "ForHotPoint";
    // The Stain_ tags are elements 7 to 10 of All. Sorted by text they come out as Bottom, Floor,
    // Top, Wall, not in the order declared.
    static constexpr std::string_view Stain_Wall = "Stain_Wall";
    static constexpr std::string_view Stain_Floor = "Stain_Floor";
    static constexpr std::string_view Stain_Top = "Stain_Top";
    static constexpr std::string_view Stain_Bottom = "Stain_Bottom";
    // Closes the list sorted by text: "Window" follows "Wall", and Short follows Full.
    static constexpr std::string_view Window_Short = "Window_Short";
    static constexpr std::string_view Window_Full = "Window_Full";
    static constexpr std::string_view Color_White = "Color_White";
    static constexpr std::string_view Color_Black = "Color_Black";
    static constexpr std::string_view Color_Wood = "Color_Wood";
    // A test for the prefix "Wall_" matches just this tag and the next; Stain_Wall and
    // Stuff_WallPics contain the word but start differently.
    static constexpr std::string_view Wall_Paint = "Wall_Paint";
    static constexpr std::string_view Wall_Wallpaper = "Wall_Wallpaper";
    // Opens a run of thirteen Stuff_ tags, elements 18 to 30 of All. Four more follow the Bed_Set_
    // block, so the prefix does not mark one unbroken range there.
    static constexpr std::string_view Stuff_Magnet = "Stuff_Magnet";
    static constexpr std::string_view Stuff_DoorKey = "Stuff_DoorKey";
    static constexpr std::string_view Stuff_Plates = "Stuff_Plates";
    static constexpr std::string_view Stuff_Bowls = "Stuff_Bowls";
    // A separate tag from Stuff_Plates, and neither is a prefix of the other.
    static constexpr std::string_view Stuff_For_Plates = "Stuff_For_Plates";
    static constexpr std::string_view Stuff_For_Bowls = "Stuff_For_Bowls";
    static constexpr std::string_view Stuff_For_Towels = "Stuff_For_Towels";
    static constexpr std::string_view Stuff_LineHangable = "Stuff_LineHangable";
    static constexpr std::string_view Stuff_HangablePants = "Stuff_HangablePants";
    static constexpr std::string_view Stuff_HangableShirts = "Stuff_HangableShirts";
    // Has no underscore after "For", unlike Stuff_For_Plates. Ordinal order therefore puts it
    // ahead of the Stuff_For_ tags, as 'D' (68) is less than '_' (95).
    static constexpr std::string_view Stuff_ForDoors = "Stuff_ForDoors";
    static constexpr std::string_view Stuff_ChristmasSocks = "Stuff_ChristmasSocks";
    static constexpr std::string_view Stuff_FullyWhite = "Stuff_FullyWhite";
    // Kitchen_Set_N is element 30 + N of All: number 1 is element 31 and number 25 is element 55.
    // A constant inserted above shifts the whole block.
    static constexpr std::string_view Kitchen_Set_1 = "Kitchen_Set_1";
    static constexpr std::string_view Kitchen_Set_2 = "Kitchen_Set_2";
    static constexpr std::string_view Kitchen_Set_3 = "Kitchen_Set_3";
    static constexpr std::string_view Kitchen_Set_4 = "Kitchen_Set_4";
    static constexpr std::string_view Kitchen_Set_5 = "Kitchen_Set_5";
    static constexpr std::string_view Kitchen_Set_6 = "Kitchen_Set_6";
    static constexpr std::string_view Kitchen_Set_7 = "Kitchen_Set_7";
    static constexpr std::string_view Kitchen_Set_8 = "Kitchen_Set_8";
    static constexpr std::string_view Kitchen_Set_9 = "Kitchen_Set_9";
    // Ordinal sorting compares characters, not numbers, so by text this comes right after
    // Kitchen_Set_1 and before Kitchen_Set_2. A prefix test for "Kitchen_Set_1" would also match
    // 10 to 19, so compare whole tags.
    static constexpr std::string_view Kitchen_Set_10 = "Kitchen_Set_10";
    static constexpr std::string_view Kitchen_Set_11 = "Kitchen_Set_11";
    static constexpr std::string_view Kitchen_Set_12 = "Kitchen_Set_12";
    static constexpr std::string_view Kitchen_Set_13 = "Kitchen_Set_13";
    static constexpr std::string_view Kitchen_Set_14 = "Kitchen_Set_14";
    static constexpr std::string_view Kitchen_Set_15 = "Kitchen_Set_15";
    static constexpr std::string_view Kitchen_Set_16 = "Kitchen_Set_16";
    static constexpr std::string_view Kitchen_Set_17 = "Kitchen_Set_17";
    static constexpr std::string_view Kitchen_Set_18 = "Kitchen_Set_18";
    static constexpr std::string_view Kitchen_Set_19 = "Kitchen_Set_19";
    static constexpr std::string_view Kitchen_Set_20 = "Kitchen_Set_20";
    static constexpr std::string_view Kitchen_Set_21 = "Kitchen_Set_21";
    static constexpr std::string_view Kitchen_Set_22 = "Kitchen_Set_22";
    static constexpr std::string_view Kitchen_Set_23 = "Kitchen_Set_23";
    static constexpr std::string_view Kitchen_Set_24 = "Kitchen_Set_24";
    static constexpr std::string_view Kitchen_Set_25 = "Kitchen_Set_25";
    // Bed_Set_N is element 55 + N of All, from 56 to 105. No other prefix here sorts lower, so
    // this tag opens the list sorted by text.
    static constexpr std::string_view Bed_Set_1 = "Bed_Set_1";
    static constexpr std::string_view Bed_Set_2 = "Bed_Set_2";
    static constexpr std::string_view Bed_Set_3 = "Bed_Set_3";
    static constexpr std::string_view Bed_Set_4 = "Bed_Set_4";
    static constexpr std::string_view Bed_Set_5 = "Bed_Set_5";
    static constexpr std::string_view Bed_Set_6 = "Bed_Set_6";
    static constexpr std::string_view Bed_Set_7 = "Bed_Set_7";
    static constexpr std::string_view Bed_Set_8 = "Bed_Set_8";
    static constexpr std::string_view Bed_Set_9 = "Bed_Set_9";
    static constexpr std::string_view Bed_Set_10 = "Bed_Set_10";
    static constexpr std::string_view Bed_Set_11 = "Bed_Set_11";
    static constexpr std::string_view Bed_Set_12 = "Bed_Set_12";
    static constexpr std::string_view Bed_Set_13 = "Bed_Set_13";
    static constexpr std::string_view Bed_Set_14 = "Bed_Set_14";
    static constexpr std::string_view Bed_Set_15 = "Bed_Set_15";
    static constexpr std::string_view Bed_Set_16 = "Bed_Set_16";
    static constexpr std::string_view Bed_Set_17 = "Bed_Set_17";
    static constexpr std::string_view Bed_Set_18 = "Bed_Set_18";
    static constexpr std::string_view Bed_Set_19 = "Bed_Set_19";
    static constexpr std::string_view Bed_Set_20 = "Bed_Set_20";
    static constexpr std::string_view Bed_Set_21 = "Bed_Set_21";
    static constexpr std::string_view Bed_Set_22 = "Bed_Set_22";
    static constexpr std::string_view Bed_Set_23 = "Bed_Set_23";
    static constexpr std::string_view Bed_Set_24 = "Bed_Set_24";
    static constexpr std::string_view Bed_Set_25 = "Bed_Set_25";
    static constexpr std::string_view Bed_Set_26 = "Bed_Set_26";
    static constexpr std::string_view Bed_Set_27 = "Bed_Set_27";
    static constexpr std::string_view Bed_Set_28 = "Bed_Set_28";
    static constexpr std::string_view Bed_Set_29 = "Bed_Set_29";
    static constexpr std::string_view Bed_Set_30 = "Bed_Set_30";
    static constexpr std::string_view Bed_Set_31 = "Bed_Set_31";
    static constexpr std::string_view Bed_Set_32 = "Bed_Set_32";
    static constexpr std::string_view Bed_Set_33 = "Bed_Set_33";
    static constexpr std::string_view Bed_Set_34 = "Bed_Set_34";
    static constexpr std::string_view Bed_Set_35 = "Bed_Set_35";
    static constexpr std::string_view Bed_Set_36 = "Bed_Set_36";
    static constexpr std::string_view Bed_Set_37 = "Bed_Set_37";
    static constexpr std::string_view Bed_Set_38 = "Bed_Set_38";
    static constexpr std::string_view Bed_Set_39 = "Bed_Set_39";
    static constexpr std::string_view Bed_Set_40 = "Bed_Set_40";
    static constexpr std::string_view Bed_Set_41 = "Bed_Set_41";
    static constexpr std::string_view Bed_Set_42 = "Bed_Set_42";
    static constexpr std::string_view Bed_Set_43 = "Bed_Set_43";
    static constexpr std::string_view Bed_Set_44 = "Bed_Set_44";
    static constexpr std::string_view Bed_Set_45 = "Bed_Set_45";
    static constexpr std::string_view Bed_Set_46 = "Bed_Set_46";
    static constexpr std::string_view Bed_Set_47 = "Bed_Set_47";
    static constexpr std::string_view Bed_Set_48 = "Bed_Set_48";
    static constexpr std::string_view Bed_Set_49 = "Bed_Set_49";
    // Sorted by text, this lands between Bed_Set_5 and Bed_Set_6.
    static constexpr std::string_view Bed_Set_50 = "Bed_Set_50";
    // These last four are elements 106 to 109 of All, but sorting by text joins them with the
    // earlier Stuff_ tags into seventeen entries in a row.
    static constexpr std::string_view Stuff_WallFlowers = "Stuff_WallFlowers";
    static constexpr std::string_view Stuff_WallPics = "Stuff_WallPics";
    static constexpr std::string_view Stuff_FloorFlowers = "Stuff_FloorFlowers";
    // The last element of All; a constant added after it leaves the existing positions unchanged.
    static constexpr std::string_view Stuff_FloorVases = "Stuff_FloorVases";

    /// Every constant, in declaration order.
    static const std::array<std::string_view, 110>& All();
    /// Every constant as an entry whose text and value are the tag, sorted by text (ordinal).
    static std::vector<TagItem> GetAllTagsItems();
};

}  // namespace Game
