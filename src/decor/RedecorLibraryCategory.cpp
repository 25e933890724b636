/*
 * Implements a furniture category: its title key, its draws of downloaded objects and the
 * yes-or-no questions asked about category types. Both tier-based methods build their candidates
 * in the one _packScratch list, so each call to either discards what the other left there. The
 * predicates are static and depend only on the type. Some list the types that qualify and others
 * the exceptions, so a newly added type is false for the first kind and true for the second until
 * it is listed.
 */
#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "decor/RedecorLibrary.h"

#include "framework/ArrayExtensions.h"
#include "state/InventorySettings.h"

namespace Game {

namespace {

using T = RedecorCategoryType;

bool In(T type, std::initializer_list<T> types) { return std::find(types.begin(), types.end(), type) != types.end(); }

}  // namespace

bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    // The sizes are compared first because this form of std::equal would read past the end of a
    // shorter b. The casts matter too: tolower is undefined for a negative char.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

RedecorLibraryCategory::RedecorLibraryCategory(std::string name, Type type)
    : LibraryCategory(std::move(name)), _caterogyType(type), _titleKey(MakeTitleKey(_name)) {}

void RedecorLibraryCategory::ClearCategory() {
    // The base clears its own part and the cheap list is cleared here; the type and title key
    // stay, so the category can be filled again.
    LibraryCategory::ClearCategory();
    _cheapObjects.clear();
}

// Filters, draws a tier, shuffles, then walks down from that tier. If Tier4 is drawn and only
// Tier1 and Tier2 objects are downloaded, a Tier2 object is returned. The raw pointer stays valid
// after the scratch list is reused, because _objects also holds the object.
RedecorLibraryObject* RedecorLibraryCategory::GetRandomObjectForUserPack(const PackSettings& settings) {
    _packScratch.clear();
    for (const auto& object : _objects)
        if (object->IsDownloaded()) _packScratch.push_back(object);
    if (_packScratch.empty()) return nullptr;
    const auto tier = static_cast<int>(settings.GetNextObjectTier());
    // Shuffling first lets the walk below take the first match of a tier and still vary its choice
    // between calls.
    Tovik::ArrayExtensions::Shuffle(_packScratch);
    // Tier values have a gap at 3: from Tier4 the walk finds nothing there and goes on to Tier3.
    for (int value = tier; value >= 0; --value)
        for (const auto& object : _packScratch)
            if (static_cast<int>(object->Tier()) == value) return object.get();
    // Reached only when every downloaded object is of a higher tier than the one drawn, such as
    // Tier1 drawn with only Tier3 objects there. The list can't be empty here, so the index is
    // valid.
    return _packScratch[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(_packScratch.size())))].get();
}

const RedecorLibraryCategory::List& RedecorLibraryCategory::GetDownloadedObjects(RedecorObjectTier tier) {
    // GetRandomObjectForUserPack clears this same list, so a reference returned earlier changes
    // its content after that call as well.
    _packScratch.clear();
    for (const auto& object : _objects)
        if (object->Tier() == tier && object->IsDownloaded()) _packScratch.push_back(object);
    return _packScratch;
}

std::string RedecorLibraryCategory::MakeTitleKey(const std::string& name) {
    std::string key;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        // Looks at the original name, not at the key built so far. Kids_Chair therefore gets no
        // second underscore before the C and becomes kids_chair_category_key. Digits add none
        // either: Shelf1 gives shelf1_category_key.
        if (c >= 'A' && c <= 'Z' && (i == 0 || name[i - 1] != '_')) key += '_';
        key += c;
    }
    // For an empty name or one made only of underscores the search finds nothing and min limits
    // the erase to the whole key, which leaves just the suffix.
    key.erase(0, std::min(key.find_first_not_of('_'), key.size()));
    for (auto& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key + "_category_key";
}

std::vector<std::pair<std::string, RedecorLibraryCategory::Type>> RedecorLibraryCategory::GetAllItems() {
    std::vector<std::pair<std::string, Type>> items;
    for (auto type : DecorTypeNames::AllRedecorCategoryTypes()) items.emplace_back(DecorTypeNames::Name(type), type);
    // Compares character codes, so capitals sort before lower-case letters: TV comes before Table.
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return items;
}

bool RedecorLibraryCategory::ShouldHaveFurnitureComponent(Type type) {
    // Lists the exceptions, so a type missing here is taken to have the component.
    return !In(type, {T::Carpet, T::Curtains1, T::Curtains2, T::Curtains4, T::Windows1, T::Windows2, T::Windows4, T::BedPillows,
                      T::SofaPillows, T::KidsCarpet});
}
bool RedecorLibraryCategory::IsCurtainsCategory(Type type) { return In(type, {T::Curtains1, T::Curtains2, T::Curtains4}); }
bool RedecorLibraryCategory::IsWindowsCategory(Type type) { return In(type, {T::Windows1, T::Windows2, T::Windows4}); }
bool RedecorLibraryCategory::ShouldHideWhileWallEdit(Type type) {
    return !In(type, {T::Carpet, T::Windows1, T::Windows2, T::Windows4});
}
bool RedecorLibraryCategory::ShouldHideWhileFloorEdit(Type type) {
    // Lists what stays visible. Curtains stay here but are hidden during a wall edit, so the two
    // lists must be kept separately.
    return !In(type, {T::Curtains1, T::Curtains2, T::Curtains4, T::Shelf1, T::Shelf2, T::Shelf4, T::Door, T::WallDecor, T::Windows1,
                      T::Windows2, T::Windows4});
}
bool RedecorLibraryCategory::IsWallShelfs(Type type) { return In(type, {T::Shelf1, T::Shelf2, T::Shelf4}); }
bool RedecorLibraryCategory::IsNotForShelfsCategory(Type type) {
    return In(type, {T::Carpet,        T::Curtains1,     T::Curtains2,      T::Curtains4,   T::Door,          T::FloorLight,
                     T::TableLight,    T::FloorDecor,    T::WallDecor,      T::Windows1,    T::Windows2,      T::Windows4,
                     T::Bathtubs,      T::Fireplace,     T::Hood,           T::SingleBedBase, T::DoubleBedBase, T::BunkBedBase,
                     T::BedPillows,    T::SofaPillows,   T::TV,             T::Stair_L,     T::Stair_M,       T::Handrail_L,
                     T::Handrail_M,    T::Handrail_Corner, T::Jacuzzi,      T::BilliardTable, T::DividingCabinet, T::KidsChair,
                     T::WallPanel,     T::KidsCarpet,    T::KidsTableLight, T::Floor,       T::Wall,          T::KidsFloorLight,
                     T::BigTrees,      T::KidsDecor,     T::Fence,          T::Podium,      T::Bushes});
}
bool RedecorLibraryCategory::IsNotForStuffCategory(Type type) {
    // Everything barred from shelves is barred here as well, along with sofas and stools. A type
    // added to one of those three lists therefore changes this answer too.
    return IsNotForShelfsCategory(type) || IsSofa(type) || IsSomeKindOfStool(type);
}
bool RedecorLibraryCategory::IsSofa(Type type) { return In(type, {T::Sofa, T::SofaLeft, T::SofaRight}); }
bool RedecorLibraryCategory::IsSomeKindOfStool(Type type) {
    return In(type, {T::Chair, T::Poof, T::Stool, T::BarStool, T::OfficeChair});
}
// Equals the floor and wall categories put together, so a new material belongs here and in one of
// those. IsModelsCategory is the exact opposite and changes with this list.
bool RedecorLibraryCategory::IsMaterialsCategory(Type type) { return In(type, {T::Floor, T::Wall, T::Podium}); }
bool RedecorLibraryCategory::IsFloorCategory(Type type) { return In(type, {T::Floor, T::Podium}); }
bool RedecorLibraryCategory::IsWallCategory(Type type) { return type == T::Wall; }
bool RedecorLibraryCategory::IsDecor(Type type) { return In(type, {T::FloorDecor, T::WallDecor, T::KidsDecor}); }
bool RedecorLibraryCategory::IsLightsCategory(Type type) { return In(type, {T::FloorLight, T::TableLight}); }
bool RedecorLibraryCategory::IsBedBaseCategory(Type type) {
    return In(type, {T::SingleBedBase, T::DoubleBedBase, T::BunkBedBase});
}
bool RedecorLibraryCategory::IsStairsCategory(Type type) {
    return In(type, {T::Stair_L, T::Stair_M, T::Handrail_L, T::Handrail_M});
}
bool RedecorLibraryCategory::IsOnTheFloorCategory(Type type) {
    // Also a list of exceptions: a new type counts as standing on the floor until it is named
    // here.
    return !In(type, {T::Shelf1, T::Shelf2, T::Shelf4, T::WallDecor, T::Mirrors, T::Kitchen_Cupboard, T::Kitchen_Corner_Top, T::Hood,
                      T::WallPanel});
}
bool RedecorLibraryCategory::IsRack(Type type) { return In(type, {T::Rack1, T::Rack2, T::Rack4}); }

void RedecorLibraryCategory::Describe(Platform::Members<RedecorLibraryCategory>& m) {
    // The shared category members are described first, then those added by this class.
    // _packScratch is left out because it is only working space. The key "_caterogyType" must keep
    // its spelling to match stored documents.
    DescribeCategory(m);
    m.Field("_caterogyType", &RedecorLibraryCategory::_caterogyType)
        .Field("_titleKey", &RedecorLibraryCategory::_titleKey)
        .Field("_cheapObjects", &RedecorLibraryCategory::_cheapObjects);
}

}  // namespace Game
