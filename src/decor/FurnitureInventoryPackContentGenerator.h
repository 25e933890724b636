#pragma once
// The draws of a furniture pack's content at the moment it is opened: the generic draw (tier
// items, then the room's pins, then random categories), the special packs (whole sets or a few
// objects of listed categories), the living-room pack of the live-ops tutorial level and the
// bedroom pack (two beds with their sets). Each call makes a new generator over the furniture
// library it is given; the lists returned are new and the caller's.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "decor/RedecorLibrary.h"
#include "state/InventorySettings.h"

namespace Game {

using FurnitureList = RedecorLibrary::List;
/// Set tag → its objects, in the order the tags were given.
using FurnitureSets = std::vector<std::pair<std::string, FurnitureList>>;

/// Main thread; the draws use the game's shared random generator and the categories' scratch lists.
class IFurnitureInventoryPackContentGenerator {
public:
    virtual ~IFurnitureInventoryPackContentGenerator() = default;
    virtual FurnitureList GenerateObjects(InventoryPackType packType, const std::string& sceneName, RedecorCategoryType mainPin,
                                          const std::vector<RedecorCategoryType>& neighbourPins) = 0;
};

/// The generic draw. Throws Exception "No Category <type>" for a category the library lacks.
class FurnitureInventoryPackContentGenerator : public IFurnitureInventoryPackContentGenerator {
public:
    explicit FurnitureInventoryPackContentGenerator(RedecorLibrary& library) : _library(library) {}

    /// The type's own draw; the generic draw when that gives nothing.
    static FurnitureList GetPackContent(RedecorLibrary& library, InventoryPackType packType, const std::string& sceneName,
                                        RedecorCategoryType mainPin, const std::vector<RedecorCategoryType>& neighbourPins);
    static std::unique_ptr<IFurnitureInventoryPackContentGenerator> GetGenerator(RedecorLibrary& library, InventoryPackType packType);

    FurnitureList GenerateObjects(InventoryPackType packType, const std::string& sceneName, RedecorCategoryType mainPin,
                                  const std::vector<RedecorCategoryType>& neighbourPins) override;

protected:
    RedecorLibrary& _library;

private:
    /// Downloaded objects of the tier: of the main pin, else of the neighbours, else of every category.
    FurnitureList DownloadedOfTier(RedecorObjectTier tier, RedecorCategoryType mainPin, const std::vector<RedecorCategoryType>& neighbourPins);
    /// One object of the category (Special_All: a random one) unless the list is full; floor and
    /// wall decorations give nothing, nor does a category without downloaded objects (logged).
    void TryAddItemToList(FurnitureList& result, std::size_t total, RedecorCategoryType categoryType, const PackSettings& settings);
};

/// Sets ("PossibleSets") or a few distinct objects of the listed categories ("FromCategories").
class SpecialFurniturePackContentGenerator : public FurnitureInventoryPackContentGenerator {
public:
    using FurnitureInventoryPackContentGenerator::FurnitureInventoryPackContentGenerator;

    /// Every object carrying one of the tags, walked in library order; with onlyDownloaded a set
    /// with an object not on the device is dropped whole. Empty sets are left out.
    static FurnitureSets FindAllSets(RedecorLibrary& library, const std::vector<std::string>& setTags, bool onlyDownloaded);

    FurnitureList GenerateObjects(InventoryPackType packType, const std::string& sceneName, RedecorCategoryType mainPin,
                                  const std::vector<RedecorCategoryType>& neighbourPins) override;

protected:
    /// A set name at random, logged with the size when asked.
    static const FurnitureSets::value_type& ChooseSet(const FurnitureSets& sets, bool logSize);
};

/// On the live-ops tutorial level: the tutorial's furniture, used up over its packs; elsewhere
/// the special draw.
class LivingRoomPackContentGenerator final : public SpecialFurniturePackContentGenerator {
public:
    using SpecialFurniturePackContentGenerator::SpecialFurniturePackContentGenerator;

    /// Dormant: the downloaded objects of the guids, in order, missing ones skipped.
    FurnitureList GetPredefinedObjects(const std::vector<std::string>& objectGuids);

    FurnitureList GenerateObjects(InventoryPackType packType, const std::string& sceneName, RedecorCategoryType mainPin,
                                  const std::vector<RedecorCategoryType>& neighbourPins) override;
};

/// A single and a double bed, each with a set; ignores "Items_Total".
class BedroomPackContentGenerator final : public SpecialFurniturePackContentGenerator {
public:
    using SpecialFurniturePackContentGenerator::SpecialFurniturePackContentGenerator;

    FurnitureList GenerateObjects(InventoryPackType packType, const std::string& sceneName, RedecorCategoryType mainPin,
                                  const std::vector<RedecorCategoryType>& neighbourPins) override;

private:
    void AddBed(FurnitureList& result, const FurnitureSets& sets, const PackSettings& settings, RedecorCategoryType base,
                RedecorCategoryType otherSheets, int pillowCopies);
};

}  // namespace Game
